#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace ow {

// A handle to a sequence: child tweens and callbacks on one timeline that plays, loops
// (restart or yoyo; incremental plays as restart), delays and eases like a tween. Its
// own easing defaults to linear. Add children right after making them (set their
// options first); the sequence takes them off the TweenSystem and drives them itself.
// The contents are fixed once the sequence starts playing.
class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create();

  // At the end of the timeline so far.
  Sequence& Append(const Tween& tween);
  // At the same time as the child added last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // Pushes everything in the sequence later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

  operator Tween() const { return Tween(_core); }  // NOLINT(google-explicit-constructor)

 private:
  explicit Sequence(std::shared_ptr<TweenCore> core) : TweenHandle<Sequence>(std::move(core)) {}
};

}  // namespace ow
