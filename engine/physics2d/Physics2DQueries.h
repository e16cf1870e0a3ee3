#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/Math.h"
#include "engine/physics2d/Physics2D.h"

namespace ow {

class Collider2D;
struct Physics2DWorld;

// Ray casts and point tests over a set of worlds, nearest first across them. Null
// worlds are skipped.
class Physics2DQueries {
 public:
  using Worlds = std::initializer_list<const Physics2DWorld*>;
  static RaycastHit2D Raycast(Worlds worlds, Vector2 origin, Vector2 direction, float distance,
                              std::uint32_t layerMask);
  // A shape containing the point in the first world that has one.
  static Collider2D* OverlapPoint(Worlds worlds, Vector2 point, std::uint32_t layerMask);
};

}  // namespace ow
