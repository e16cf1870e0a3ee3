#pragma once

#include "engine/core/Component.h"

namespace ow::game {

// Measures how long a level took in real time, unaffected by the time scale or pauses.
class SessionTimer : public Component {
 public:
  void LevelStart();
  void LevelEnd();
  float GetLevelTime() const { return _levelTime; }

 private:
  float _timeInSeconds = 0;
  float _levelTime = 0;
};

}  // namespace ow::game
