#pragma once

#include "engine/core/Component.h"

namespace ow::game {

class PlayerData;

// Saves the profile when the application loses focus or quits, and tells the ads
// manager about focus changes.
class WindowFocusChecker : public Component {
 public:
  PlayerData* playerData = nullptr;

  // Saves and flushes the profile, then runs the remote save hook when that worked.
  void SaveData();
  bool IsFocus() const { return _isFocus; }

  void Awake() override;
  void Update(float dt) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 private:
  bool _isFocus = false;
};

}  // namespace ow::game
