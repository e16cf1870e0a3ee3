/*
 * Gives velocity and pose access that works with or without a Box2D body: calls go to the body
 * while there is one, and otherwise to the stored fields or the transform. Moves and forces are
 * only recorded here, as targets and sums, which leaves the body itself untouched at the call.
 * Enabling and disabling hand the component to the Physics2DSystem.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace ow {

void Rigidbody2D::OnEnable() {
  if (Physics2DSystem* system = Physics2DSystem::Require()) system->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (!_world) return;
  if (Physics2DSystem* system = Physics2DSystem::Find()) system->RemoveBody(*this);
}

Vector2 Rigidbody2D::Velocity() const {
  if (!_body) return _velocity;
  b2Vec2 v = _body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (_body) {
    _body->SetLinearVelocity({velocity.x, velocity.y});
  } else {
    _velocity = velocity;
  }
}

float Rigidbody2D::AngularVelocity() const {
  return (_body ? _body->GetAngularVelocity() : _angularVelocity) * Mathf::RAD2DEG;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  float w = degreesPerSecond * Mathf::DEG2RAD;
  if (_body) {
    _body->SetAngularVelocity(w);
  } else {
    _angularVelocity = w;
  }
}

Vector2 Rigidbody2D::Position() const {
  if (!_body) return GetTransform().Position().XY();
  b2Vec2 p = _body->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
  if (_body) return _body->GetAngle() * Mathf::RAD2DEG;
  // Without a body the angle comes from the direction of Right(), so it lies within -180 to 180:
  // right = (0, 1) gives atan2(1, 0), 90 degrees.
  Vector3 right = GetTransform().Right();
  return std::atan2(right.y, right.x) * Mathf::RAD2DEG;
}

void Rigidbody2D::MovePosition(Vector2 position) {
  _hasMove = true;
  _moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  _hasRotate = true;
  _rotateTarget = degrees * Mathf::DEG2RAD;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (mode == ForceMode2D::Force) {
    _pendingForce += force;
  } else {
    _pendingImpulse += force;
  }
}

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

}  // namespace ow
