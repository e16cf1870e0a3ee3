/*
 * Carries state both ways between Rigidbody2D components and their Box2D bodies. Create builds the
 * body; ApplyFields and ApplyMoves push later changes into it before a step, and WriteBack copies
 * the simulated pose to the transform afterwards. The _built, _last and _written members hold what
 * both sides last agreed on, so changes are found by comparison. A move target within reach is met
 * by lending the body a velocity for one step, which WriteBack takes back.
 */
#include "engine/physics2d/Physics2DBodies.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DPose.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace ow {
namespace {

// Box2D clamps travel and turn per step at its two limits, so a move is left to velocity only up
// to 90% of them.
constexpr float MAX_MOVE = 0.9f * b2_maxTranslation;
constexpr float MAX_TURN = 0.9f * b2_maxRotation;

using Pose = Pose2D;
b2Vec2 ToB2(Vector2 v) { return Pose2D::ToB2(v); }
Vector2 FromB2(b2Vec2 v) { return Pose2D::FromB2(v); }
b2BodyType ToB2(Rigidbody2D::BodyType type) {
  switch (type) {
    case Rigidbody2D::BodyType::Static:
      return b2_staticBody;
    case Rigidbody2D::BodyType::Kinematic:
      return b2_kinematicBody;
    case Rigidbody2D::BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

void Physics2DBodies::Create(Rigidbody2D& rb) {
  const Transform& t = rb.GetTransform();
  Pose pose = Pose::World(t);
  b2BodyDef def;
  def.type = ToB2(rb.bodyType);
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  def.linearVelocity = ToB2(rb._velocity);
  def.angularVelocity = rb._angularVelocity;
  def.gravityScale = rb.gravityScale;
  def.fixedRotation = rb.freezeRotation;
  def.enabled = rb.simulated;
  def.linearDamping = rb.drag;
  def.angularDamping = rb.angularDrag;
  rb._body = rb._world->world->CreateBody(&def);
  rb._builtType = rb.bodyType;
  rb._builtSimulated = rb.simulated;
  // Recording version and pose here keeps the first ApplyMoves from taking the starting pose for a
  // teleport.
  rb._writtenVersion = t.Version();
  rb._lastPosition = pose.position;
  rb._lastAngle = pose.angle;
  UpdateMass(rb);
}

void Physics2DBodies::UpdateMass(Rigidbody2D& rb) {
  b2Body* body = rb._body;
  rb._builtMass = rb.mass;
  if (body->GetType() != b2_dynamicBody) return;
  // Recomputes mass and inertia from the shapes, so the scaling below never builds on an earlier
  // result. Shapes giving mass 2 and inertia 3 with rb.mass 4 end up with inertia 6.
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  float mass = std::max(rb.mass, 1e-4f);
  if (data.mass > 0) data.I *= mass / data.mass;
  data.mass = mass;
  body->SetMassData(&data);
}

bool Physics2DBodies::ApplyFields(Rigidbody2D& rb) {
  b2Body* body = rb._body;
  bool rehome = false;
  if (rb.bodyType != rb._builtType) {
    body->SetType(ToB2(rb.bodyType));
    rb._builtType = rb.bodyType;
    // SetType recomputes the mass from the shapes, as SetFixedRotation does below, so the
    // configured mass has to be put back.
    UpdateMass(rb);
    rehome = true;
  }
  if (rb.simulated != rb._builtSimulated) {
    body->SetEnabled(rb.simulated);
    rb._builtSimulated = rb.simulated;
    rehome = true;
  }
  if (body->GetGravityScale() != rb.gravityScale) body->SetGravityScale(rb.gravityScale);
  if (body->IsFixedRotation() != rb.freezeRotation) {
    body->SetFixedRotation(rb.freezeRotation);
    UpdateMass(rb);
  }
  if (body->GetLinearDamping() != rb.drag) body->SetLinearDamping(rb.drag);
  if (body->GetAngularDamping() != rb.angularDrag) body->SetAngularDamping(rb.angularDrag);
  if (rb.mass != rb._builtMass) UpdateMass(rb);
  return rehome;
}

void Physics2DBodies::ApplyMoves(Rigidbody2D& rb, float dt) {
  b2Body* body = rb._body;
  const Transform& t = rb.GetTransform();
  if (t.Version() != rb._writtenVersion) {
    rb._writtenVersion = t.Version();
    Pose pose = Pose::World(t);
    // A new version only says the transform was touched; changes within EPSILON neither teleport
    // nor wake the body.
    if (!Pose2D::Near(pose.position, rb._lastPosition) || !Pose2D::NearAngle(pose.angle, rb._lastAngle)) {
      body->SetTransform(ToB2(pose.position), pose.angle);
      body->SetAwake(true);
      rb._lastPosition = pose.position;
      rb._lastAngle = pose.angle;
    }
  }
  if (rb._pendingForce != Vector2::Zero()) body->ApplyForceToCenter(ToB2(rb._pendingForce), true);
  if (rb._pendingImpulse != Vector2::Zero()) body->ApplyLinearImpulseToCenter(ToB2(rb._pendingImpulse), true);
  // Cleared so that each force or impulse acts in one step only.
  rb._pendingForce = rb._pendingImpulse = Vector2::Zero();

  if (rb._hasMove || rb._hasRotate) {
    Vector2 p = rb._hasMove ? rb._moveTarget : FromB2(body->GetPosition());
    float a = rb._hasRotate ? rb._rotateTarget : body->GetAngle();
    // The library caps a body's travel per step; a longer move is a teleport.
    bool far = (p - FromB2(body->GetPosition())).SqrMagnitude() > MAX_MOVE * MAX_MOVE ||
               std::fabs(a - body->GetAngle()) > MAX_TURN;
    if (body->GetType() == b2_staticBody || far) {
      body->SetTransform(ToB2(p), a);
      body->SetAwake(true);
    } else {
      // Both velocities are saved even if one is replaced; the _moving flags tell WriteBack which
      // to restore.
      rb._savedVelocity = FromB2(body->GetLinearVelocity());
      rb._savedAngular = body->GetAngularVelocity();
      if (rb._hasMove) {
        // With dt 0.02, a target 0.1 away gives a velocity of 5. This needs dt above zero.
        body->SetLinearVelocity(ToB2((rb._moveTarget - FromB2(body->GetPosition())) / dt));
        rb._movingLinear = true;
      }
      if (rb._hasRotate) {
        body->SetAngularVelocity((rb._rotateTarget - body->GetAngle()) / dt);
        rb._movingAngular = true;
      }
      body->SetAwake(true);
    }
    rb._hasMove = rb._hasRotate = false;
  }
}

void Physics2DBodies::WriteBack(Physics2DWorld& world) {
  for (size_t i = 0; i < world.bodies.size(); ++i) {
    Rigidbody2D& rb = *world.bodies[i];
    b2Body* body = rb._body;
    // Comes before the skips below, so a disabled or unmoved body also gets its own velocity back.
    if (rb._movingLinear) body->SetLinearVelocity(ToB2(rb._savedVelocity));
    if (rb._movingAngular) body->SetAngularVelocity(rb._savedAngular);
    rb._movingLinear = rb._movingAngular = false;
    if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
    Vector2 p = FromB2(body->GetPosition());
    float a = body->GetAngle();
    if (p == rb._lastPosition && a == rb._lastAngle) continue;
    Transform& t = rb.GetTransform();
    Vector3 current = t.Position();
    t.SetPosition({p.x, p.y, current.z});
    // Adds only the turn since the last agreed angle, which keeps any tilt about other axes: from
    // 0.5 to 0.6 radians turns the object by about 5.7 degrees.
    if (a != rb._lastAngle)
      t.SetRotation(Quaternion::AngleAxis((a - rb._lastAngle) * Mathf::RAD2DEG, Vector3::Forward()) * t.Rotation());
    rb._lastPosition = p;
    rb._lastAngle = a;
    // Read after both writes, or the next ApplyMoves would see this result as a change by game
    // code.
    rb._writtenVersion = t.Version();
  }
}

}  // namespace ow
