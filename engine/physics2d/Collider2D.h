#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace ow {

class Rigidbody2D;
class Physics2DSystem;
struct Physics2DWorld;

// A 2D shape in the physics world of its scene. Triggers report overlaps through
// OnTriggerEnter2D / OnTriggerExit2D instead of colliding.
//
// Where the shape lives:
//  - attached to the nearest enabled Rigidbody2D on this object or above it, as part of
//    that body; a trigger attached to a kinematic body gets a body of its own that
//    follows the collider, because the physics library makes no contacts between two
//    bodies that are not dynamic;
//  - without a rigid body, on the one static body of the scene while it stays put;
//  - without a rigid body, once it is seen moving (its Transform::Version changed
//    between two physics steps and the pose really differs), on a body of its own
//    that the step moves to the transform: never-sleeping dynamic for a trigger,
//    kinematic otherwise. A trigger counts as moving at its first move, a solid shape
//    at its second (the first only rebuilds it where it now is). It keeps that body
//    until it is disabled. Moves before its first step (placing a fresh block) do not
//    count.
// Triggers report every shape they overlap except shapes of their own body and shapes
// on ignored layer pairs, with one gap left by the physics library: a trigger that stays
// put without a body, or one on a static body, notices dynamic bodies and moving
// triggers only, not kinematic bodies' solid shapes or other resting shapes.
// The public fields are read at the physics step, so they can be changed at run time.
// Triggers, shapes of bodies and moving colliders are checked at every step. Solid
// shapes resting on the static body, the bulk of a level, are looked at only when their
// transform changes: a move is seen at the next step, but a field changed without a move
// (size, offset, isTrigger, the object's layer) waits for the next move or for
// Physics2D::SyncTransforms. Enabling and disabling always take effect at once.
class Collider2D : public Component {
 public:
  enum class Kind : std::uint8_t { Box, Circle };

  bool isTrigger = false;
  Vector2 offset;  // in the object's local space, scaled with it

  Kind GetKind() const { return _kind; }
  // The body the shape belongs to; null when it has none.
  Rigidbody2D* AttachedRigidbody() const { return _rigidbody; }
  // True while the shape is in a physics world (enabled, active, a system running).
  bool IsInWorld() const { return _fixture != nullptr; }
  // True once the collider has been given a moving body of its own.
  bool IsMoving() const { return _moving; }
  // Whether the world point lies inside the shape as the last physics step saw it.
  bool OverlapPoint(Vector2 point) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Collider2D(Kind kind) : _kind(kind) {}

 private:
  friend class Physics2DSystem;
  friend struct Physics2DWorld;
  friend class Physics2DShapes;
  friend class RestingColliders;
  friend class TriggerDispatcher;
  enum class Home : std::uint8_t { None, Static, Rigidbody, Own };

  const Kind _kind;
  Physics2DWorld* _world = nullptr;
  int _index = -1;
  std::uint32_t _id = 0;
  Home _home = Home::None;
  b2Fixture* _fixture = nullptr;
  b2Body* _ownBody = nullptr;
  Rigidbody2D* _rigidbody = nullptr;
  bool _moving = false;
  bool _movedBefore = false;
  bool _stepped = false;  // at least one physics step has seen it
  bool _resting = false;  // in the world's resting batch
  int _queuedAt = -1;     // place in the resting batch's queue of moved shapes
  bool _warned = false;   // the bad-size error line was written
  // What the fixture was built from; a difference at the step rebuilds it.
  unsigned _version = 0;
  int _layer = 0;
  bool _builtTrigger = false;
  Vector2 _builtOffset;
  Vector2 _builtSize;      // box size, or (radius, 0)
  Vector2 _placePosition;  // the object's pose the shape was built for, in world space
  float _placeAngle = 0;
  Vector2 _placeScale{1, 1};
};

}  // namespace ow
