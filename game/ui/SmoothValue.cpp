/*
 * Moves a float linearly towards a target, one step per Update, and reports each step to the
 * listener.
 */
#include "game/ui/SmoothValue.h"

namespace ow::game {

void SmoothValue::SetValue(float v, bool animate) {
  if (animate && smoothTime > 0) {
    _currentTime = smoothTime;
    _startValue = _currentValue;
    _targetValue = v;
    return;
  }
  _currentTime = 0;
  _currentValue = v;
}

void SmoothValue::Update(float dt) {
  if (_currentTime <= 0) return;
  _currentTime -= dt;
  if (_currentTime <= 0) {
    _currentValue = _targetValue;
  } else {
    // With smoothTime 0.5 and 0.2 left, t is 0.6, so 0 to 10 gives 6.
    const float t = (smoothTime - _currentTime) / smoothTime;
    _currentValue = _startValue * (1 - t) + t * _targetValue;
  }
  if (IListener* listener = _listener.Get()) listener->OnValueChanged(_currentValue);
}

}  // namespace ow::game
