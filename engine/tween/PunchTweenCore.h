#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace ow {

// Moves a value away from its start by `punch` and lets it swing back and forth around
// the start until it rests exactly there. The number of swings is vibrato × duration
// (at least 2); the swings shrink evenly, each swing back passes the start by at most
// elasticity × the current strength, and the swings share the duration so that the
// first is the shortest.
class PunchTweenCore final : public TweenCore {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;

  PunchTweenCore(Getter getter, Setter setter, Vector3 punch, float seconds, int vibrato, float elasticity);

  void Release() override;

  // The offsets from the start at the end of each swing (the last is zero) and the
  // share of the duration at which each swing ends (the last is 1).
  const std::vector<Vector3>& SwingOffsets() const { return _offsets; }
  const std::vector<float>& SwingEnds() const { return _ends; }

 protected:
  void Startup() override;
  void Apply(int loop, float t) override;

 private:
  Vector3 OffsetAt(float p) const;

  Getter _getter;
  Setter _setter;
  Vector3 _start;
  std::vector<Vector3> _offsets;
  std::vector<float> _ends;
};

}  // namespace ow
