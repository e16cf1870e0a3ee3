/*
 * Moves a point along a quadratic curve: Start stores the three points and the timing, and each
 * Update uses up the delay first, then recomputes the point from the elapsed time until the end is
 * reached.
 */
#include "game/ui/BezierAnimation.h"

#include <algorithm>
#include <cmath>

namespace ow::game {

void BezierAnimation::Start(Vector3 sP, Vector3 mP, Vector3 eP, float t, float delay) {
  _startPoint = sP;
  _middlePoint = mP;
  _endPoint = eP;
  _currentPoint = sP;
  _currentTime = 0;
  _totalTime = t;
  _delay = delay;
  _isPlaying = true;
}

bool BezierAnimation::Update(float dT) {
  if (!_isPlaying) return false;
  if (_delay > 0) {
    _delay -= dT;
    return false;
  }
  _currentTime += dT;
  // The first branch also avoids dividing by a zero duration. Halfway through a 2 s flight the
  // angle is about 0.785 and lambda about 0.71.
  float angle = _totalTime <= INSTANT ? HALF_PI : HALF_PI * std::clamp(_currentTime / _totalTime, 0.0f, 1.0f);
  float lambda = std::sin(angle);
  _currentLambda = lambda;
  float rest = 1.0f - lambda;
  _currentPoint = _startPoint * (rest * rest) + _middlePoint * (2.0f * lambda * rest) + _endPoint * (lambda * lambda);
  if (lambda >= 1.0f) {
    _isPlaying = false;
    return true;
  }
  return false;
}

void BezierAnimation::Stop(bool skipToEnd) {
  if (skipToEnd) _currentPoint = _endPoint;
  _isPlaying = false;
}

}  // namespace ow::game
