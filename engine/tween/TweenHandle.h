#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

namespace ow {

// The options and controls that tweens and sequences share. A handle is a cheap shared
// reference: keep it to replay or stop the tween later. Every call is safe on an empty
// handle and on a killed tween (it does nothing). Children of a sequence are driven by
// the sequence: their own controls do nothing.
template <typename Self>
class TweenHandle {
 public:
  Self& SetEase(Ease ease) { return SetEase(ease, NAN, NAN); }
  // `overshootOrAmplitude`: back's overshoot, elastic's amplitude or the flash count.
  Self& SetEase(Ease ease, float overshootOrAmplitude, float period = NAN) {
    if (Editable()) {
      _core->ease = ease;
      _core->overshoot = overshootOrAmplitude;
      _core->period = period;
    }
    return Me();
  }
  Self& SetDelay(float seconds) {
    if (Editable()) _core->delay = seconds > 0.0f ? seconds : 0.0f;
    return Me();
  }
  // `loops`: how many times to play, -1 for endless (0 counts as 1).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    if (Editable()) {
      _core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      _core->loopType = type;
    }
    return Me();
  }
  // True: the tween runs on unscaled time, so it plays on while the game is paused.
  Self& SetUpdate(bool ignoreTimeScale) {
    if (Editable()) _core->ignoreTimeScale = ignoreTimeScale;
    return Me();
  }
  // Off for tweens that are kept and replayed: they stay after completing.
  Self& SetAutoKill(bool autoKill) {
    if (Editable()) _core->autoKill = autoKill;
    return Me();
  }
  // The key for Tweens::Complete / Tweens::Kill. Transform tweens start with their
  // transform as the key. With an Object, the tween is also killed when it goes.
  Self& SetTarget(const void* target) {
    if (Editable()) {
      _core->target = target;
      _core->link.Reset();
      _core->linked = false;
    }
    return Me();
  }
  Self& SetTarget(const Object* target) {
    if (Editable()) {
      _core->target = static_cast<const void*>(target);
      _core->link = Ref<const Object>(target);
      _core->linked = target != nullptr;
    }
    return Me();
  }
  Self& OnUpdate(std::function<void()> callback) {
    if (Editable()) _core->onUpdate = std::move(callback);
    return Me();
  }
  Self& OnComplete(std::function<void()> callback) {
    if (Editable()) _core->onComplete = std::move(callback);
    return Me();
  }
  // The end value counts from the start value (for rotations: in the object's frame).
  Self& SetRelative(bool relative = true) {
    if (Editable()) _core->SetRelative(relative);
    return Me();
  }
  // Plays from the given value to the current one; the given value is applied at once.
  Self& From(bool relative = false) {
    if (Editable()) {
      _core->SetRelative(relative);
      _core->MakeFrom();
    }
    return Me();
  }

  void Play() {
    if (Controllable()) _core->Play();
  }
  void Pause() {
    if (Controllable()) _core->Pause();
  }
  // Back to the start values and playing again, by default waiting out the delay again.
  void Restart(bool includeDelay = true) {
    if (!Controllable()) return;
    auto keep = _core;
    keep->Restart(includeDelay);
  }
  // Back to the start values, paused.
  void Rewind(bool includeDelay = true) {
    if (!Controllable()) return;
    auto keep = _core;
    keep->Rewind(includeDelay);
  }
  // Jumps to the end state and runs on-complete; an endless tween ends its current loop.
  void Complete() {
    if (!Controllable()) return;
    auto keep = _core;
    keep->Complete();
  }
  // Stops where it is (or at the end, with `complete`). Killed tweens never come back.
  void Kill(bool complete = false) {
    if (!Controllable()) return;
    auto keep = _core;
    keep->Kill(complete);
  }

  bool IsActive() const { return _core && !_core->IsKilled(); }
  bool IsPlaying() const { return _core && _core->IsPlaying(); }
  bool IsComplete() const { return _core && _core->IsComplete(); }
  // Seconds played, without the delay.
  float Elapsed(bool includeLoops = true) const { return _core ? _core->Elapsed(includeLoops) : 0.0f; }
  float Duration(bool includeLoops = true) const { return _core ? _core->FullDuration(includeLoops) : 0.0f; }
  int CompletedLoops() const { return _core ? _core->CompletedLoops() : 0; }
  bool IsValid() const { return _core != nullptr; }

  // Engine use: the shared state behind the handle.
  const std::shared_ptr<TweenCore>& Core() const { return _core; }

 protected:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}
  ~TweenHandle() = default;
  TweenHandle(const TweenHandle&) = default;
  TweenHandle& operator=(const TweenHandle&) = default;
  TweenHandle(TweenHandle&&) noexcept = default;
  TweenHandle& operator=(TweenHandle&&) noexcept = default;

  std::shared_ptr<TweenCore> _core;

 private:
  Self& Me() { return static_cast<Self&>(*this); }
  bool Editable() const { return _core && !_core->IsKilled(); }
  bool Controllable() const { return _core && !_core->IsKilled() && !_core->IsNested(); }
};

}  // namespace ow
