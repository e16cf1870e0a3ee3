/*
 * Finds where a ray crosses the plane from the front, then checks the point against the optional
 * extent.
 */
#include "engine/physics3d/PlaneCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics3d/Physics.h"

namespace ow {

bool PlaneCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Transform& t = GetTransform();
  const Vector3 normal = t.Up();
  const float facing = Vector3::Dot(normal, ray.direction);
  if (facing > -1e-7f) return false;  // from behind, or along the plane
  // From 5 above, straight down: -5 / -1 = 5. A negative result puts the plane behind the origin.
  const float distance = Vector3::Dot(t.Position() - ray.origin, normal) / facing;
  if (distance < 0 || distance > maxDistance) return false;
  const Vector3 point = ray.GetPoint(distance);
  if (size.x != 0 || size.y != 0) {
    // Local space takes out the scale, so size compares unscaled.
    Vector3 local = t.InverseTransformPoint(point);
    if (size.x != 0 && std::fabs(local.x) > std::fabs(size.x) * 0.5f) return false;
    if (size.y != 0 && std::fabs(local.z) > std::fabs(size.y) * 0.5f) return false;
  }
  hit.distance = distance;
  hit.point = point;
  hit.normal = normal;
  return true;
}

}  // namespace ow
