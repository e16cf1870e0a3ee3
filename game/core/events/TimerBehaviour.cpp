#include "game/core/events/TimerBehaviour.h"

#include <utility>

namespace ow::game {

void TimerBehaviour::StartTimer(float time, std::function<void()> callback) {
  SetEnabled(true);
  _callback = std::move(callback);
  _currentTime = time;
}

void TimerBehaviour::StopTimer() {
  _currentTime = 0;
  _callback = nullptr;
  SetEnabled(false);
}

void TimerBehaviour::Update(float dt) {
  if (_currentTime < 0) return;
  _currentTime -= dt;
  if (_currentTime > 0) return;
  // Cleared before the call so the callback can start this timer again.
  auto callback = std::move(_callback);
  _callback = nullptr;
  _currentTime = 0;
  SetEnabled(false);
  if (callback) callback();
}

}  // namespace ow::game
