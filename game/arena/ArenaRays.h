#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace ow::game {

// The arena's ray casts against its named layers ("Wall", "Water" for the ground).
class ArenaRays {
 public:
  static constexpr const char* WALL_LAYER = "Wall";
  static constexpr const char* GROUND_LAYER = "Water";

  // The layer's mask; 0 while no layer has the name, so casts against it hit nothing.
  static std::uint32_t MaskOf(std::string_view layerName);
  // Whether a collider of `mask` lies on the straight line from `from` to `to`.
  static bool Blocked(Vector3 from, Vector3 to, std::uint32_t mask);
  // Whether a ray straight down from `from` hits `mask` within `distance`.
  static bool HitsBelow(Vector3 from, float distance, std::uint32_t mask);
};

}  // namespace ow::game
