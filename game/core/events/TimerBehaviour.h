#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace ow::game {

// A one-shot countdown in scaled time. It runs while the component is enabled and calls
// its callback once when the time is up.
class TimerBehaviour : public Component {
 public:
  // Enables the timer with `time` seconds left; a running timer is restarted with the
  // new time and callback, and the old callback is dropped.
  void StartTimer(float time, std::function<void()> callback);
  // Stops without calling the callback.
  void StopTimer();
  bool IsTicking() const { return Enabled(); }
  float TimeLeft() const { return _currentTime; }

  void Update(float dt) override;

 private:
  float _currentTime = 0;
  std::function<void()> _callback;
};

}  // namespace ow::game
