/*
 * Steps a value linearly to a target by counting down the time left.
 */
#include "game/ui/LinearRamp.h"

namespace ow::game {

bool LinearRamp::Set(float value, bool animate, float seconds) {
  if (animate && seconds > 0) {
    _timeLeft = seconds;
    _start = _current;
    _target = value;
    return false;
  }
  _timeLeft = 0;
  _current = value;
  return true;
}

bool LinearRamp::Advance(float dt, float seconds) {
  if (_timeLeft <= 0) return false;
  _timeLeft -= dt;
  if (_timeLeft <= 0) {
    _current = _target;
  } else {
    // With 2 seconds in all and 0.5 left, t is 0.75, so 0 to 8 stands at 6.
    const float t = (seconds - _timeLeft) / seconds;
    _current = _start * (1 - t) + t * _target;
  }
  return true;
}

}  // namespace ow::game
