#pragma once

#include <cmath>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace ow {

// The state and timeline of one tween or sequence, shared by every handle to it. Roots
// are advanced by the TweenSystem; children of a sequence are driven by the sequence.
// A killed tween stays a valid object (handles may still call it) but never moves again.
class TweenCore {
 public:
  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  // Settings. `loops`: 1 or more, or -1 for endless.
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  float overshoot = NAN;  // NaN: the curve's default
  float period = NAN;
  bool ignoreTimeScale = false;
  bool autoKill = true;
  const void* target = nullptr;
  // When set, the tween is killed quietly once this object is gone.
  Ref<const Object> link;
  bool linked = false;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  // A root tween moves on by `dt` seconds: delay first, then its loops.
  void Advance(float dt);
  // A sequence puts its child at `position` seconds from the child's place in it,
  // the child's delay included.
  void DriveTo(float position);

  void Play();
  void Pause();
  void Restart(bool includeDelay);
  void Rewind(bool includeDelay);
  // Jumps to the end (of the current loop when endless), runs on-complete.
  void Complete();
  void Kill(bool complete);
  // Marks the tween killed without callbacks; sequences take their children with them.
  virtual void MarkKilled();
  // Drops callbacks and whatever the tween reads and writes, so captured handles cannot
  // keep it alive in a cycle. Only called once nothing of the tween is running.
  virtual void Release();

  virtual void SetRelative(bool /*relative*/) {}
  // Swaps the ends: the current value becomes the end and the given one the start,
  // which is applied at once.
  virtual void MakeFrom() {}

  bool IsKilled() const { return _killed; }
  bool IsNested() const { return _nested; }
  bool IsPlaying() const { return !_killed && _playing && !_complete; }
  bool IsComplete() const { return _complete; }
  bool HasStarted() const { return _started; }
  bool HasAdvanced() const { return _advanced; }
  bool TargetAlive() const { return !linked || static_cast<bool>(link); }
  int CompletedLoops() const { return _loop; }
  float Elapsed(bool includeLoops) const;
  // Without the delay; infinity for endless loops when `includeLoops`.
  float FullDuration(bool includeLoops) const;

  // A sequence takes the tween over: endless loops become one.
  void Adopt();

 protected:
  // Captures start values; runs once, when the tween first plays past its delay.
  virtual void Startup() {}
  // Shows the tween at `t` (0..1, linear time) of loop `loop`.
  virtual void Apply(int loop, float t) = 0;
  // Back to the very start without callbacks.
  virtual void RewindToStart() { Apply(0, 0.0f); }
  virtual Ease DefaultEase() const { return Ease::OutQuad; }
  // The eased progress of loop `loop` at linear time `t`, yoyo loops played backwards.
  float EasedProgress(int loop, float t) const;
  void MarkStarted() { _started = true; }

 private:
  void EnsureStarted();
  void StepBy(float dt);
  void Show(int loop, float loopTime);
  void Finish();

  int _loop = 0;
  float _loopTime = 0;
  float _delayElapsed = 0;
  float _lastDrive = 0;
  bool _driven = false;
  bool _delayDone = false;
  bool _started = false;
  bool _advanced = false;
  bool _playing = true;
  bool _complete = false;
  bool _killed = false;
  bool _nested = false;
};

}  // namespace ow
