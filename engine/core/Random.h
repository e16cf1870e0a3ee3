#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace ow {

// The game's one random generator (xoshiro128**). `--seed N` seeds it so a run repeats.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]
  static Vector3 InsideUnitSphere();
  static Vector2 InsideUnitCircle();
  static std::uint32_t NextUInt();
};

}  // namespace ow
