#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow::game {

// A countdown on a scene object of its own. It calls its callback once when the time is
// up and then stays idle, object and all, until it is restarted.
class StandaloneTimer : public Component {
 public:
  // A new object named `objectName` + "_Timer" carrying a running timer.
  static StandaloneTimer* CreateTimer(const std::string& objectName, float time,
                                      std::function<void()> endTimerCallback);
  // Creates the timer when `timer` is empty (storing it there); otherwise restarts the
  // existing one with its own duration and callback, ignoring `time` and the callback.
  static void RestartTimer(Ref<StandaloneTimer>& timer, const std::string& objectName, float time,
                           std::function<void()> endTimerCallback);

  void StartTimer(float time, std::function<void()> endTimerCallback);
  void Restart() { _currentTime = _time; }
  // Idle at once, without calling the callback.
  void Stop() { _currentTime = IDLE; }
  bool IsRunning() const { return _currentTime >= 0; }
  float TimeLeft() const { return _currentTime; }
  float Duration() const { return _time; }

  void Update(float dt) override;

 private:
  static constexpr float IDLE = -1;

  std::function<void()> _endTimerCallback;
  float _time = 0;
  float _currentTime = IDLE;
};

}  // namespace ow::game
