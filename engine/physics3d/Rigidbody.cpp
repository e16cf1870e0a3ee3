/*
 * Collects forces and torques for a body and derives its inertia. Force and Acceleration are
 * summed until the next fixed step of the Physics3DSystem, while Impulse and VelocityChange alter
 * the velocities at once. AddExplosionForce ends in AddForce, so the kinematic check and the
 * choice of mode are made there.
 */
#include "engine/physics3d/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3DSystem.h"

namespace ow {
namespace {
constexpr float MIN_MASS = 1e-7f;
}

void Rigidbody::OnEnable() {
  if (Physics3DSystem* system = Physics3DSystem::Require()) system->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (_index < 0) return;
  if (Physics3DSystem* system = Physics3DSystem::Find()) system->RemoveBody(*this);
}

Vector3 Rigidbody::InertiaTensor() const {
  if (inertiaTensor != Vector3::Zero()) return inertiaTensor;
  const float m = std::max(mass, MIN_MASS);
  Vector3 s{1, 1, 1};
  // Without a BoxCollider on this object the body counts as a unit cube.
  if (const BoxCollider* box = GetComponent<BoxCollider>()) s = Vector3::Scale(box->size, GetTransform().LossyScale());
  Vector3 sq{s.x * s.x, s.y * s.y, s.z * s.z};
  // Solid box: mass 12 and sides 1, 2, 3 give (4 + 9, 1 + 9, 1 + 4) = (13, 10, 5).
  Vector3 inertia = Vector3{sq.y + sq.z, sq.x + sq.z, sq.x + sq.y} * (m / 12.0f);
  // A flat or empty box would spin without limit: keep every axis at least that of a
  // thin unit rod's.
  float floor = m / 12.0f * 1e-3f;
  return {std::max(inertia.x, floor), std::max(inertia.y, floor), std::max(inertia.z, floor)};
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      _force += force;
      break;
    case ForceMode::Acceleration:
      _acceleration += force;
      break;
    case ForceMode::Impulse:
      velocity += force / std::max(mass, MIN_MASS);
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      _torque += torque;
      break;
    case ForceMode::Acceleration:
      _angularAcceleration += torque;
      break;
    case ForceMode::Impulse: {
      Quaternion q = GetTransform().Rotation();
      Vector3 local = q.Inverse() * torque;
      Vector3 inertia = InertiaTensor();
      angularVelocity += q * Vector3{local.x / inertia.x, local.y / inertia.y, local.z / inertia.z};
      break;
    }
    case ForceMode::VelocityChange:
      angularVelocity += torque;
      break;
  }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const Vector3 at = GetTransform().Position();
  const float distance = Vector3::Distance(at, position);
  if (radius > 0 && distance > radius) return;
  // At distance 4 of radius 10 the factor is 0.6; at the edge it is 0. A radius of zero or less
  // means no limit and full strength.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  // Lowering the centre tilts the push upwards; distance and falloff still use the real centre.
  Vector3 direction = (at - (position - Vector3::Up() * upwardsModifier)).Normalized();
  // A body exactly at the lowered centre has no direction of its own, so it goes up.
  if (direction == Vector3::Zero()) direction = Vector3::Up();
  AddForce(direction * (explosionForce * falloff), mode);
}

}  // namespace ow
