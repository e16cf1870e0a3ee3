/*
 * Keeps the clock of a tween: delay, loops, completion and kill state. A root is moved by time
 * steps and a sequence child by absolute positions, but both capture start values once and then
 * show a loop and a time within it through the virtual Apply. User callbacks may kill or restart
 * the tween, so state is set before they run and checked again afterwards.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/EaseFunctions.h"

namespace ow {

void TweenCore::Advance(float dt) {
  if (_killed || _complete || !_playing) return;
  _advanced = true;
  if (!_delayDone) {
    _delayElapsed += dt;
    if (_delayElapsed < delay) return;
    // Time left over from the delay goes to the tween: with a delay of 0.5, 0.4 elapsed and a step
    // of 0.2, it starts 0.1 in.
    dt = _delayElapsed - delay;
    _delayElapsed = delay;
    _delayDone = true;
  }
  EnsureStarted();
  StepBy(dt);
}

void TweenCore::StepBy(float dt) {
  int loop = _loop;
  float time = _loopTime + dt;
  bool end = false;
  // Without a length there is nothing to divide by: a finite tween ends at once, an endless one
  // stays in its loop.
  if (duration <= 0.0f) {
    end = loops > 0;
    if (end) loop = loops - 1;
    time = 0.0f;
  } else if (time >= duration) {
    // One long step can cross several loops: with duration 1 and 3 loops, time 2.2 from loop 0
    // gives loop 2 at 0.2.
    const float wraps = std::floor(time / duration);
    if (loops > 0 && static_cast<float>(loop) + wraps >= static_cast<float>(loops)) {
      end = true;
      loop = loops - 1;
      time = duration;
    } else {
      loop += static_cast<int>(wraps);
      time = std::clamp(time - wraps * duration, 0.0f, duration);
    }
  }
  Show(loop, time);
  if (onUpdate) onUpdate();
  if (_killed) return;
  if (end) Finish();
}

void TweenCore::Show(int loop, float loopTime) {
  _loop = loop;
  _loopTime = loopTime;
  Apply(loop, duration > 0.0f ? loopTime / duration : 1.0f);
}

void TweenCore::Finish() {
  // Set before the callback, so that a Restart inside it can clear the flag and prevent the
  // automatic kill below.
  _complete = true;
  if (onComplete) onComplete();
  // On-complete may have restarted or killed the tween itself.
  if (_complete && autoKill && !_nested && !_killed) MarkKilled();
}

void TweenCore::DriveTo(float position) {
  if (_killed) return;
  if (position < delay) {
    // A child still in its delay must not capture start values; one that has started is returned
    // to its start.
    if (!_started) return;
    position = 0.0f;
  } else {
    position -= delay;
  }
  EnsureStarted();
  const int count = std::max(loops, 1);
  const float full = duration * static_cast<float>(count);
  const bool end = position >= full;
  // A child that has not moved is not shown again, so it cannot overwrite a later
  // child (or another tween) working on the same value.
  position = std::min(position, full);
  if (_driven && position == _lastDrive) return;
  _driven = true;
  _lastDrive = position;
  int loop = count - 1;
  float time = duration;
  if (!end && duration > 0.0f) {
    loop = std::min(static_cast<int>(position / duration), count - 1);
    time = std::clamp(position - static_cast<float>(loop) * duration, 0.0f, duration);
  }
  Show(loop, time);
  if (onUpdate) onUpdate();
  if (_killed) return;
  if (!end) {
    // Clearing this lets on-complete run again when a looping sequence plays the child to its end
    // once more.
    _complete = false;
  } else if (!_complete) {
    _complete = true;
    if (onComplete) onComplete();
  }
}

void TweenCore::EnsureStarted() {
  if (_started) return;
  _started = true;
  Startup();
}

void TweenCore::Play() {
  if (!_killed) _playing = true;
}

void TweenCore::Pause() {
  if (!_killed) _playing = false;
}

void TweenCore::Restart(bool includeDelay) {
  if (_killed || _nested) return;
  // A tween that never started has no start value to go back to. The captured values are kept, as
  // Startup does not run again.
  if (_started) {
    _loop = 0;
    _loopTime = 0.0f;
    RewindToStart();
  }
  _complete = false;
  _playing = true;
  _delayElapsed = 0.0f;
  _delayDone = !includeDelay || delay <= 0.0f;
}

void TweenCore::Rewind(bool includeDelay) {
  if (_killed || _nested) return;
  Restart(includeDelay);
  _playing = false;
}

void TweenCore::Complete() {
  if (_killed || _nested || _complete) return;
  _advanced = true;
  _delayDone = true;
  _delayElapsed = delay;
  EnsureStarted();
  Show(loops > 0 ? loops - 1 : _loop, duration);
  if (onUpdate) onUpdate();
  if (_killed) return;
  Finish();
}

void TweenCore::Kill(bool complete) {
  if (_killed || _nested) return;
  if (complete) Complete();
  // Needed even after Complete, which leaves the tween alive when autoKill is off.
  MarkKilled();
}

void TweenCore::MarkKilled() { _killed = true; }

void TweenCore::Release() {
  onUpdate = nullptr;
  onComplete = nullptr;
  link.Reset();
}

float TweenCore::Elapsed(bool includeLoops) const {
  return includeLoops ? static_cast<float>(_loop) * duration + _loopTime : _loopTime;
}

float TweenCore::FullDuration(bool includeLoops) const {
  if (!includeLoops) return duration;
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return duration * static_cast<float>(loops);
}

void TweenCore::Adopt() {
  _nested = true;
  if (loops < 0) {
    Log::Error("Tween: an endless tween inside a sequence plays one loop");
    loops = 1;
  }
}

float TweenCore::EasedProgress(int loop, float t) const {
  // In loop 1 of a yoyo, t 0.25 becomes 0.75 before easing, so the curve itself runs backwards.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
  const Ease e = ease == Ease::Unset ? DefaultEase() : ease;
  return EaseFunctions::Evaluate(e, t, overshoot, period);
}

}  // namespace ow
