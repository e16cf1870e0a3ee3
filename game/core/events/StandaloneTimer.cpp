#include "game/core/events/StandaloneTimer.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace ow::game {

StandaloneTimer* StandaloneTimer::CreateTimer(const std::string& objectName, float time,
                                              std::function<void()> endTimerCallback) {
  GameObject* object = GameObject::Create(objectName + "_Timer");
  auto* timer = object->AddComponent<StandaloneTimer>();
  timer->StartTimer(time, std::move(endTimerCallback));
  return timer;
}

void StandaloneTimer::RestartTimer(Ref<StandaloneTimer>& timer, const std::string& objectName, float time,
                                   std::function<void()> endTimerCallback) {
  if (!timer) {
    timer = CreateTimer(objectName, time, std::move(endTimerCallback));
    return;
  }
  timer->Restart();
}

void StandaloneTimer::StartTimer(float time, std::function<void()> endTimerCallback) {
  _endTimerCallback = std::move(endTimerCallback);
  _time = time;
  _currentTime = time;
}

void StandaloneTimer::Update(float dt) {
  if (_currentTime < 0) return;
  _currentTime -= dt;
  if (_currentTime > 0) return;
  // A countdown that lands on exactly 0 would otherwise count down, and fire, once
  // more on the next frame: mark it idle before the call (which may restart it).
  _currentTime = IDLE;
  if (_endTimerCallback) {
    auto callback = _endTimerCallback;
    callback();
  }
}

}  // namespace ow::game
