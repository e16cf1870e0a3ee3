#include "game/core/events/TimeManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ow::game {

void TimeManager::Awake() { _defaultFixedDeltaTime = Time::FixedDeltaTime(); }

void TimeManager::Update(float /*dt*/) {
  if (!(_progress < 1)) return;
  // A zero duration ends the effect at once instead of dividing by zero.
  _progress = slowdownDuration > 0 ? std::min(_progress + Time::UnscaledDeltaTime() / slowdownDuration, 1.0f) : 1.0f;
  const float scale = animationCurve.Evaluate(_progress) * (slowdownFactor - 1) + 1;
  Time::SetTimeScale(scale);
  Time::SetFixedDeltaTime(_defaultFixedDeltaTime * Time::TimeScale());
}

void TimeManager::OnDisable() {
  if (Time::TimeScale() < 1) {
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(_defaultFixedDeltaTime);
  }
}

}  // namespace ow::game
