#pragma once

#include "engine/physics3d/Collider.h"

namespace ow {

// The object's local x-z plane, facing its up direction. Only its front side is hit:
// a ray coming from behind passes through, as it does through a one-sided mesh.
class PlaneCollider : public Collider {
 public:
  // Extent along local x and z before scaling; zero on an axis means endless.
  Vector2 size;

  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace ow
