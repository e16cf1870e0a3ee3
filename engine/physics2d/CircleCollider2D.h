#pragma once

#include "engine/physics2d/Collider2D.h"

namespace ow {

// A circle of `radius` around `offset`; the radius scales with the larger of the
// object's x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() : Collider2D(Kind::Circle) {}
  float radius = 0.5f;
};

}  // namespace ow
