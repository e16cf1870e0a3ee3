#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {

enum class ForceMode : std::uint8_t {
  Force,           // mass × acceleration, spread over the next physics step
  Acceleration,    // the same, ignoring mass
  Impulse,         // an immediate change of momentum
  VelocityChange,  // an immediate change of velocity, ignoring mass
};

// A free 3D body that the Physics3DSystem moves each physics step (semi-implicit Euler:
// velocity first, then position; the rotation turns by the angular velocity about its
// axis). Bodies do not collide with anything; they are for debris that flies off.
// Velocity is in world units per second; angular velocity is in radians per second
// about world axes, capped at maxAngularVelocity. A kinematic body is left where game
// code puts it: forces and velocities do nothing to it.
class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag = 0;  // velocity shrinks by 1 / (1 + drag × step) each step
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  float maxAngularVelocity = 7;
  Vector3 velocity;
  Vector3 angularVelocity;
  // Diagonal inertia in the body's own axes. Zero: worked out from the BoxCollider on
  // the same object (a solid box of its scaled size), else that of a unit cube.
  Vector3 inertiaTensor;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `position`. The push falls off linearly from full at the
  // centre to nothing at `radius` (radius 0: no falloff, any distance) and is nothing
  // beyond it. For its direction the centre is taken `upwardsModifier` lower, which
  // lifts the body more.
  void AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  Vector3 InertiaTensor() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics3DSystem;
  int _index = -1;
  Vector3 _force;  // world, until the next step
  Vector3 _acceleration;
  Vector3 _torque;
  Vector3 _angularAcceleration;
};

}  // namespace ow
