#pragma once

#include "engine/core/Math.h"

namespace ow::game {

// A quadratic Bézier flight from a start through a middle control point to an end,
// advanced by the caller. Progress eases out along a quarter sine, so the flight is
// quick at first and settles into the end.
class BezierAnimation {
 public:
  // A flight of `t` seconds after `delay` seconds; a flight of 0.0001 s or less jumps to
  // the end on its first update after the delay. The progress keeps its last value until
  // that first update.
  void Start(Vector3 sP, Vector3 mP, Vector3 eP, float t, float delay);
  // True on the update that finishes the flight. Time left over from the delay is not
  // carried into the flight.
  bool Update(float dT);
  void Stop(bool skipToEnd);
  bool IsPlaying() const { return _isPlaying; }
  Vector3 GetCurrentPoint() const { return _currentPoint; }
  float GetProgress() const { return _currentLambda; }

 private:
  static constexpr float HALF_PI = 1.570796f;
  static constexpr float INSTANT = 0.0001f;

  Vector3 _startPoint{};
  Vector3 _middlePoint{};
  Vector3 _endPoint{};
  float _totalTime = 0;
  float _delay = 0;
  float _currentTime = 0;
  Vector3 _currentPoint{};
  bool _isPlaying = false;
  float _currentLambda = 0;
};

}  // namespace ow::game
