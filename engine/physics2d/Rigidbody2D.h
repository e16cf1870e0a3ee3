#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace ow {

class Physics2DSystem;
struct Physics2DWorld;

enum class ForceMode2D : std::uint8_t {
  Force,    // mass × acceleration, spread over the next physics step
  Impulse,  // an immediate change of momentum
};

// A body of the 2D physics world. Colliders on this object and on children without a
// body of their own become its shapes. The configured fields are read at every physics
// step and may be changed at run time. The step writes dynamic and kinematic bodies
// back to the transform; moving the transform yourself teleports the body.
// Angles are in degrees, angular velocity in degrees per second (counter-clockwise).
class Rigidbody2D final : public Component {
 public:
  enum class BodyType : std::uint8_t { Static, Kinematic, Dynamic };

  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  bool simulated = true;  // false: no contacts, no movement
  bool freezeRotation = false;
  float mass = 1;  // dynamic bodies, whatever the size of their shapes
  float drag = 0;  // linear damping
  float angularDrag = 0.05f;

  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // The body's pose as the physics world has it (the transform's, while not in a world).
  Vector2 Position() const;
  float Rotation() const;
  // Moves the body to `position` during the next physics step, with the velocity that
  // gets it there, so contacts along the way are still resolved. The last call wins.
  void MovePosition(Vector2 position);
  void MoveRotation(float degrees);
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  bool IsInWorld() const { return _body != nullptr; }
  bool IsAwake() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2DSystem;
  friend class Physics2DBodies;
  friend class Physics2DShapes;
  friend class TriggerDispatcher;

  Physics2DWorld* _world = nullptr;
  int _index = -1;
  b2Body* _body = nullptr;
  Vector2 _velocity;           // kept while there is no body
  float _angularVelocity = 0;  // radians per second
  Vector2 _pendingForce;
  Vector2 _pendingImpulse;
  bool _hasMove = false;
  bool _hasRotate = false;
  bool _movingLinear = false;  // a move's velocity is in the body for this step
  bool _movingAngular = false;
  Vector2 _moveTarget;
  float _rotateTarget = 0;  // radians
  Vector2 _savedVelocity;
  float _savedAngular = 0;
  // What was applied to the body; a difference at the step applies the field again.
  BodyType _builtType = BodyType::Dynamic;
  bool _builtSimulated = true;
  float _builtMass = 0;
  unsigned _writtenVersion = 0;  // transform version after the body last wrote it
  Vector2 _lastPosition;
  float _lastAngle = 0;
};

}  // namespace ow
