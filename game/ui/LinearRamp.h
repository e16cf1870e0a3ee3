#pragma once

namespace ow::game {

// A value that runs from where it stands to a target over a number of seconds, linear in
// time. The length is passed on every call because it is a configured field of the
// owner, which may change during a run.
class LinearRamp {
 public:
  // Starts a run to `value`; without `animate` or without time, the value jumps there.
  // True when it jumped.
  bool Set(float value, bool animate, float seconds);
  // Moves the value on by `dt`; false (and no move) when no run is going.
  bool Advance(float dt, float seconds);

  float Current() const { return _current; }
  bool IsRunning() const { return _timeLeft > 0; }

 private:
  float _current = 0, _start = 0, _target = 0;
  float _timeLeft = 0;
};

}  // namespace ow::game
