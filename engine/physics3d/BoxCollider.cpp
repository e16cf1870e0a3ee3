/*
 * Intersects a ray with the box by the slab method: it clips the ray against the pair of faces on
 * each local axis and keeps the latest entry and the earliest exit. The axis of the latest entry
 * gives the face that was hit, and so the normal.
 */
#include "engine/physics3d/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics3d/Physics.h"

namespace ow {

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Transform& t = GetTransform();
  const Vector3 scale = t.LossyScale();
  if (scale.x == 0 || scale.y == 0 || scale.z == 0) return false;
  // In the box's own space the ray keeps its parameter: a distance along the world ray
  // is the same number along the local one.
  const Matrix4x4 toLocal = t.WorldToLocalMatrix();
  const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
  const Vector3 d = toLocal.MultiplyVector(ray.direction);
  const Vector3 lo = center - Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)} * 0.5f;
  const Vector3 hi = center + Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)} * 0.5f;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  int axis = -1;
  float side = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      // Parallel to these faces, dividing would give infinity or NaN, so just the position
      // decides.
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    // For a unit box at the origin and a ray from x = -3 along +x, t1 is 2.5 and t2 is 3.5.
    float t1 = (lo[i] - o[i]) / d[i];
    float t2 = (hi[i] - o[i]) / d[i];
    float s = -1;  // entering through the low face
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > enter) {
      enter = t1;
      axis = i;
      side = s;
    }
    leave = std::min(leave, t2);
  }
  if (axis < 0 || enter > leave || enter < 0 || enter > maxDistance) return false;
  Vector3 localNormal;
  // Rotation() carries no mirroring, so a negative scale on this axis has to turn the normal round
  // here.
  localNormal[axis] = side * (scale[axis] < 0 ? -1.0f : 1.0f);
  hit.distance = enter;
  hit.point = ray.GetPoint(enter);
  hit.normal = (t.Rotation() * localNormal).Normalized();
  return true;
}

}  // namespace ow
