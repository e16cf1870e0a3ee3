#pragma once

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace ow {

// A pose in the plane, and the conversions between the engine's transforms and Box2D
// shared by the parts of the 2D physics.
struct Pose2D {
  static constexpr float EPSILON = 1e-4f;

  Vector2 position;
  float angle = 0;  // radians, counter-clockwise
  Vector2 scale{1, 1};

  static b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
  static Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
  static Vector2 Rotate(Vector2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
  }
  static bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= EPSILON && std::fabs(a.y - b.y) <= EPSILON; }
  static bool NearAngle(float a, float b) { return std::fabs(std::remainder(a - b, 2.0f * Mathf::PI)) <= EPSILON; }

  static Pose2D World(const Transform& t) {
    Vector3 p = t.Position();
    Vector3 right = t.Right();
    Vector3 s = t.LossyScale();
    return {p.XY(), std::atan2(right.y, right.x), {s.x, s.y}};
  }
  // This pose in the frame of the body.
  Pose2D RelativeTo(const b2Body& body) const {
    Vector2 origin = FromB2(body.GetPosition());
    float bodyAngle = body.GetAngle();
    return {Rotate(position - origin, -bodyAngle), angle - bodyAngle, scale};
  }

  // Box2D keeps the collider a fixture was made for as an integer.
  static Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
  }
};

}  // namespace ow
