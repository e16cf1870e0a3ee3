#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace ow {

// How each tweened type is mixed, added and stepped by whole loops (incremental loops).
template <typename T>
struct TweenMath {
  static T Lerp(const T& a, const T& b, float p) { return a + (b - a) * p; }
  static T Add(const T& a, const T& b) { return a + b; }
  // The start after `k` whole loops of the change from `start` to `end`.
  static T Step(const T& start, const T& end, int k) { return start + (end - start) * static_cast<float>(k); }
};

template <>
struct TweenMath<Quaternion> {
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float p) {
    return Quaternion::SlerpUnclamped(a, b, p).Normalized();
  }
  // A relative rotation is applied in the object's own frame.
  static Quaternion Add(const Quaternion& a, const Quaternion& b) { return (a * b).Normalized(); }
  static Quaternion Step(const Quaternion& start, const Quaternion& end, int k) {
    const Quaternion change = end * start.Inverse();
    Quaternion r = start;
    for (int i = 0; i < k; ++i) r = change * r;
    return r.Normalized();
  }
};

// A tween of one value read and written through a getter and a setter.
template <typename T>
class ValueTweenCore final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTweenCore(Getter getter, Setter setter, T end, float seconds)
      : _getter(std::move(getter)), _setter(std::move(setter)), _given(end), _end(end) {
    duration = seconds;
  }

  void SetRelative(bool relative) override { _relative = relative; }

  void MakeFrom() override {
    if (HasStarted() || IsKilled()) return;
    MarkStarted();
    const T current = _getter ? _getter() : T{};
    _end = current;
    _start = _relative ? TweenMath<T>::Add(current, _given) : _given;
    if (_setter) _setter(_start);
  }

  void Release() override {
    TweenCore::Release();
    _getter = nullptr;
    _setter = nullptr;
  }

 protected:
  void Startup() override {
    _start = _getter ? _getter() : T{};
    _end = _relative ? TweenMath<T>::Add(_start, _given) : _given;
  }

  void Apply(int loop, float t) override {
    if (!_setter) return;
    const float p = EasedProgress(loop, t);
    const int k = loopType == LoopType::Incremental ? loop : 0;
    // The ends are set exactly so a finished tween rests on its target.
    const T from = k == 0 ? _start : TweenMath<T>::Step(_start, _end, k);
    const T to = k == 0 ? _end : TweenMath<T>::Step(_start, _end, k + 1);
    if (p == 0.0f) {
      _setter(from);
    } else if (p == 1.0f) {
      _setter(to);
    } else {
      _setter(TweenMath<T>::Lerp(from, to, p));
    }
  }

 private:
  Getter _getter;
  Setter _setter;
  T _given;
  T _start{};
  T _end;
  bool _relative = false;
};

}  // namespace ow
