#pragma once

#include "engine/physics2d/Collider2D.h"

namespace ow {

// A rectangle of `size` around `offset`, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() : Collider2D(Kind::Box) {}
  Vector2 size{1, 1};
};

}  // namespace ow
