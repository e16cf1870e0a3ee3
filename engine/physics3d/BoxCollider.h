#pragma once

#include "engine/physics3d/Collider.h"

namespace ow {

// A box of `size` around `center`, both in the object's local space: it turns and
// scales with the object.
class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};

  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace ow
