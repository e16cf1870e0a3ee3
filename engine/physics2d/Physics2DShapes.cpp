/*
 * Turns a collider's fields and transform into one Box2D fixture, and removes it again. Build
 * clears the old shape, asks Home which body should carry the new one, expresses the pose in that
 * body's frame and creates the fixture there. Along the way it records on the collider the fields,
 * layer and pose it used, which Physics2DSystem compares at later steps to decide whether to
 * rebuild. The transform's version is left to the callers. Both Build and Unbuild refresh the
 * rigid body's mass when its set of shapes changes.
 */
#include "engine/physics2d/Physics2DShapes.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DBodies.h"
#include "engine/physics2d/Physics2DPose.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace ow {
namespace {

// Half of the 0.01 named in the error line; it also serves as the smallest circle radius.
constexpr float MIN_HALF_EXTENT = 0.005f;

using Pose = Pose2D;
b2Vec2 ToB2(Vector2 v) { return Pose2D::ToB2(v); }

}  // namespace

Vector2 Physics2DShapes::Size(const Collider2D& c) {
  if (c.GetKind() == Collider2D::Kind::Box) return static_cast<const BoxCollider2D&>(c).size;
  return {static_cast<const CircleCollider2D&>(c).radius, 0};
}

Collider2D::Home Physics2DShapes::Home(const Collider2D& c) {
  if (const Rigidbody2D* rb = c._rigidbody) {
    if (!rb->_body || !rb->_builtSimulated) return Collider2D::Home::None;
    // No contact is ever made between a kinematic body and a static one, so a kinematic
    // body's trigger rides on a dynamic body of its own to see the level's blocks.
    if (c.isTrigger && rb->_builtType == Rigidbody2D::BodyType::Kinematic) return Collider2D::Home::Own;
    return Collider2D::Home::Rigidbody;
  }
  return c._moving ? Collider2D::Home::Own : Collider2D::Home::Static;
}

void Physics2DShapes::Unbuild(Collider2D& c) {
  // Noted before the home is reset below, since the mass can only be recomputed once the fixture
  // is gone. RemoveBody clears _body before rebuilding the shapes, which skips that update for a
  // body on its way out.
  Rigidbody2D* massOwner = c._home == Collider2D::Home::Rigidbody ? c._rigidbody : nullptr;
  if (c._ownBody) {
    // Destroying the body destroys its fixture too, so the fixture must not be destroyed
    // separately.
    c._ownBody->GetWorld()->DestroyBody(c._ownBody);
  } else if (c._fixture) {
    c._fixture->GetBody()->DestroyFixture(c._fixture);
  }
  c._fixture = nullptr;
  c._ownBody = nullptr;
  c._home = Collider2D::Home::None;
  if (massOwner && massOwner->_body) Physics2DBodies::UpdateMass(*massOwner);
}

void Physics2DShapes::Build(Collider2D& c) {
  Unbuild(c);
  c._builtTrigger = c.isTrigger;
  c._builtOffset = c.offset;
  c._builtSize = Size(c);
  c._layer = c.GetGameObject().Layer();
  const Collider2D::Home home = Home(c);
  const Pose world = Pose::World(c.GetTransform());
  Pose place = world;
  b2Body* body = nullptr;
  Pose local = world;  // where the shape sits in its body's frame
  switch (home) {
    case Collider2D::Home::None:
      // Even without a fixture the pose is kept, so later moves are measured against it.
      c._placePosition = place.position;
      c._placeAngle = place.angle;
      c._placeScale = place.scale;
      return;
    case Collider2D::Home::Static:
      body = c._world->staticBody;
      break;
    case Collider2D::Home::Rigidbody:
      body = c._rigidbody->_body;
      // The recorded pose is relative to the body, so a collider that merely travels with its body
      // does not count as moved.
      place = local = world.RelativeTo(*body);
      break;
    case Collider2D::Home::Own: {
      b2BodyDef def;
      // A trigger needs a dynamic body to meet static shapes; it never sleeps, because
      // a body moved by SetTransform would fall asleep and stop reporting.
      def.type = c.isTrigger ? b2_dynamicBody : b2_kinematicBody;
      def.position = ToB2(world.position);
      def.angle = world.angle;
      def.gravityScale = 0;
      def.fixedRotation = true;
      def.allowSleep = false;
      body = c._world->world->CreateBody(&def);
      // The body itself carries position and angle; Box2D bodies have no scale, so that stays with
      // the shape.
      local = {{0, 0}, 0, world.scale};
      break;
    }
  }
  c._placePosition = place.position;
  c._placeAngle = place.angle;
  c._placeScale = place.scale;

  const Vector2 scale = local.scale;
  // With offset (1, 0), scale (2, 1) and a quarter turn, the offset becomes (2, 0), then (0, 2)
  // from the local position.
  const Vector2 center = local.position + Pose2D::Rotate({c.offset.x * scale.x, c.offset.y * scale.y}, local.angle);
  b2PolygonShape box;
  b2CircleShape circle;
  b2Shape* shape = nullptr;
  bool degenerate = false;
  if (c.GetKind() == Collider2D::Kind::Box) {
    Vector2 size = c._builtSize;
    float hx = std::fabs(size.x * scale.x) * 0.5f;
    float hy = std::fabs(size.y * scale.y) * 0.5f;
    // Written as a negation so that NaN, which fails every comparison, counts as degenerate too.
    degenerate = !(hx >= MIN_HALF_EXTENT && hy >= MIN_HALF_EXTENT);
    if (degenerate) {
      hx = std::isfinite(hx) ? std::max(hx, MIN_HALF_EXTENT) : MIN_HALF_EXTENT;
      hy = std::isfinite(hy) ? std::max(hy, MIN_HALF_EXTENT) : MIN_HALF_EXTENT;
    }
    box.SetAsBox(hx, hy, ToB2(center), local.angle);
    shape = &box;
  } else {
    // Radius 0.5 at scale (2, -3) gives 1.5.
    float r = std::fabs(c._builtSize.x) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    degenerate = !(r >= MIN_HALF_EXTENT && std::isfinite(r));
    circle.m_radius = degenerate ? MIN_HALF_EXTENT : r;
    circle.m_p = ToB2(center);
    shape = &circle;
  }
  if (degenerate && !c._warned) {
    c._warned = true;
    Log::Error("Collider2D on '{0}' has no area; using a size of 0.01", c.GetGameObject().Name());
  }
  b2FixtureDef fd;
  fd.shape = shape;
  fd.isSensor = c.isTrigger;
  fd.density = c.isTrigger ? 0.0f : 1.0f;  // triggers add no mass
  fd.friction = 0.4f;
  fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  c._fixture = body->CreateFixture(&fd);
  // Makes the next FixedStep run Physics2DPairs::FindNew before stepping this world.
  c._world->newShapes = true;
  c._ownBody = home == Collider2D::Home::Own ? body : nullptr;
  c._home = home;
  if (home == Collider2D::Home::Rigidbody) Physics2DBodies::UpdateMass(*c._rigidbody);
}

}  // namespace ow
