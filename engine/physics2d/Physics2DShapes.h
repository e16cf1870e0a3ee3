#pragma once

#include "engine/core/Math.h"
#include "engine/physics2d/Collider2D.h"

namespace ow {

// Builds the Box2D fixture of a Collider2D where it belongs (see Collider2D for where
// shapes live), and takes it down again.
class Physics2DShapes {
 public:
  // The box's size, or (radius, 0) for a circle.
  static Vector2 Size(const Collider2D& c);
  // Where the collider's shape belongs now.
  static Collider2D::Home Home(const Collider2D& c);
  // Takes down the old fixture and builds the shape anew from the fields and transform.
  static void Build(Collider2D& c);
  static void Unbuild(Collider2D& c);
};

}  // namespace ow
