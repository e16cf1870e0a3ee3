/*
 * Answers ray and point queries over a list of physics worlds, skipping null entries. Raycast
 * keeps the nearest hit across all of them, while OverlapPoint returns the first match, so there
 * the order of the worlds decides. Both map Box2D fixtures back to colliders and filter them by
 * layer mask.
 */
#include "engine/physics2d/Physics2DQueries.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DPose.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace ow {
namespace {

constexpr float MAX_RAY_LENGTH = 1e5f;
constexpr float POINT_BOX = 1e-3f;

bool InMask(const Collider2D& c, std::uint32_t mask) { return (mask >> c.GetGameObject().Layer() & 1u) != 0; }

}  // namespace

RaycastHit2D Physics2DQueries::Raycast(Worlds worlds, Vector2 origin, Vector2 direction, float distance,
                                       std::uint32_t layerMask) {
  struct Callback : b2RayCastCallback {
    std::uint32_t mask = 0;
    RaycastHit2D best;
    float bestFraction = 2;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = Pose2D::ColliderOf(f);
      // Returning -1 makes Box2D pass over this fixture and leave the ray at its current length.
      if (!c || !InMask(*c, mask)) return -1;
      if (fraction < bestFraction) {
        bestFraction = fraction;
        best.collider = c;
        best.point = Pose2D::FromB2(point);
        best.normal = Pose2D::FromB2(normal);
      }
      // Clips the ray at this hit, so farther shapes drop out of the search.
      return fraction;
    }
  };
  RaycastHit2D result;
  Vector2 dir = direction.Normalized();
  float length = std::min(distance, MAX_RAY_LENGTH);
  // Written as a negation so that a NaN distance is refused along with zero and negative ones.
  if (dir == Vector2::Zero() || !(length > 0)) return result;
  Vector2 end = origin + dir * length;
  float bestDistance = length + 1;
  for (const Physics2DWorld* world : worlds) {
    if (!world) continue;
    Callback cb;
    cb.mask = layerMask;
    world->world->RayCast(&cb, Pose2D::ToB2(origin), Pose2D::ToB2(end));
    // A fraction of 0.25 on a ray of length 10 is a distance of 2.5. On a tie the earlier world
    // wins.
    if (cb.best && cb.bestFraction * length < bestDistance) {
      bestDistance = cb.bestFraction * length;
      result = cb.best;
      result.distance = bestDistance;
    }
  }
  return result;
}

Collider2D* Physics2DQueries::OverlapPoint(Worlds worlds, Vector2 point, std::uint32_t layerMask) {
  struct Callback : b2QueryCallback {
    b2Vec2 point;
    std::uint32_t mask = 0;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = Pose2D::ColliderOf(f);
      // The query matches bounding boxes only, so TestPoint decides; returning true continues the
      // search.
      if (!c || !InMask(*c, mask) || !f->TestPoint(point)) return true;
      found = c;
      return false;
    }
  };
  for (const Physics2DWorld* world : worlds) {
    if (!world) continue;
    Callback cb;
    cb.point = Pose2D::ToB2(point);
    cb.mask = layerMask;
    b2AABB box;
    box.lowerBound = cb.point - b2Vec2(POINT_BOX, POINT_BOX);
    box.upperBound = cb.point + b2Vec2(POINT_BOX, POINT_BOX);
    world->world->QueryAABB(&cb, box);
    if (cb.found) return cb.found;
  }
  return nullptr;
}

}  // namespace ow
