/*
 * Keeps the lists of registered bodies and colliders, moves the bodies on each fixed step and
 * answers ray casts by testing the colliders one by one. Each registered object stores its own
 * place in its list, which makes removal constant-time but means list and index must change
 * together. Forces gathered on a body between steps are used up by the next step.
 */
#include "engine/physics3d/Physics3DSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

namespace ow {
// Objects that outlive the system must read as unregistered, or a later removal would use a stale
// index.
Physics3DSystem::~Physics3DSystem() {
  for (Rigidbody* rb : _bodies) rb->_index = -1;
  for (Collider* c : _colliders) c->_index = -1;
}

Physics3DSystem* Physics3DSystem::Find() { return FindSystem<Physics3DSystem>(); }

Physics3DSystem* Physics3DSystem::Require() {
  Physics3DSystem* system = Find();
  // With no engine at all this returns null without logging.
  if (!system && Engine::Exists() && Engine::Current().FirstReport("Physics3DSystem missing")) {
    Log::Error("Physics: no Physics3DSystem has been added to the engine; 3D physics is off");
  }
  return system;
}

static_assert(std::tuple_size_v<Physics3DSystem::LayerNames> == GameObject::LAYER_COUNT);

Physics3DSystem::LayerNames Physics3DSystem::BuiltInLayerNames() {
  LayerNames names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Ground";
  names[5] = "UI";
  return names;
}

void Physics3DSystem::AddBody(Rigidbody& body) {
  if (body._index >= 0) return;
  body._index = static_cast<int>(_bodies.size());
  _bodies.push_back(&body);
}

// The last body fills the gap, so list order is not kept. When the body is itself the last, the
// swap is a self-assignment, and the index must therefore be reset at the end.
void Physics3DSystem::RemoveBody(Rigidbody& body) {
  if (body._index < 0) return;
  size_t i = static_cast<size_t>(body._index);
  _bodies[i] = _bodies.back();
  _bodies[i]->_index = static_cast<int>(i);
  _bodies.pop_back();
  body._index = -1;
}

void Physics3DSystem::AddCollider(Collider& collider) {
  if (collider._index >= 0) return;
  collider._index = static_cast<int>(_colliders.size());
  _colliders.push_back(&collider);
}

void Physics3DSystem::RemoveCollider(Collider& collider) {
  if (collider._index < 0) return;
  size_t i = static_cast<size_t>(collider._index);
  _colliders[i] = _colliders.back();
  _colliders[i]->_index = static_cast<int>(i);
  _colliders.pop_back();
  collider._index = -1;
}

void Physics3DSystem::FixedStep(float dt) {
  if (dt <= 0) return;
  for (Rigidbody* rb : _bodies) {
    if (rb->isKinematic) {
      rb->_force = rb->_acceleration = rb->_torque = rb->_angularAcceleration = Vector3::Zero();
      continue;
    }
    const float invMass = 1.0f / std::max(rb->mass, 1e-7f);
    Vector3 acceleration = rb->_force * invMass + rb->_acceleration;
    if (rb->useGravity) acceleration += _gravity;
    // Dividing by 1 + drag × dt keeps the factor between 0 and 1, so even huge drag cannot reverse
    // the motion. From rest without drag, gravity -9.81 and dt 0.02 give -0.1962.
    rb->velocity = (rb->velocity + acceleration * dt) * (1.0f / (1.0f + std::max(rb->drag, 0.0f) * dt));

    Transform& t = rb->GetTransform();
    Quaternion rotation = t.Rotation();
    if (rb->_torque != Vector3::Zero()) {
      // Inertia is diagonal only in the body's own axes, so the torque is divided there and the
      // result turned back to world.
      Vector3 local = rotation.Inverse() * rb->_torque;
      Vector3 inertia = rb->InertiaTensor();
      rb->angularVelocity += rotation * Vector3{local.x / inertia.x, local.y / inertia.y, local.z / inertia.z} * dt;
    }
    rb->angularVelocity += rb->_angularAcceleration * dt;
    rb->angularVelocity *= 1.0f / (1.0f + std::max(rb->angularDrag, 0.0f) * dt);
    const float spin = rb->angularVelocity.Magnitude();
    // A spin of 14 with a cap of 7 is halved, keeping its axis; a negative cap stops the spin.
    if (spin > rb->maxAngularVelocity && spin > 0) rb->angularVelocity *= std::max(rb->maxAngularVelocity, 0.0f) / spin;
    rb->_force = rb->_acceleration = rb->_torque = rb->_angularAcceleration = Vector3::Zero();

    // A body at rest leaves its transform (and its version) alone.
    if (rb->velocity != Vector3::Zero()) t.SetPosition(t.Position() + rb->velocity * dt);
    const float turn = rb->angularVelocity.Magnitude() * dt;
    if (turn > 0) {
      Quaternion step = Quaternion::AngleAxis(turn * Mathf::RAD2DEG, rb->angularVelocity);
      t.SetRotation((step * rotation).Normalized());
    }
  }
}

int Physics3DSystem::Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, std::uint32_t layerMask) {
  Ray unit{ray.origin, ray.direction.Normalized()};
  // The negated comparison also turns away a NaN distance.
  if (hits.empty() || unit.direction == Vector3::Zero() || !(maxDistance >= 0)) return 0;
  _found.clear();
  for (size_t i = 0; i < _colliders.size(); ++i) {
    const Collider& c = *_colliders[i];
    if ((layerMask >> c.GetGameObject().Layer() & 1u) == 0) continue;
    RaycastHit hit;
    if (!c.Raycast(unit, maxDistance, hit)) continue;
    hit.collider = _colliders[i];
    _found.push_back({hit, static_cast<int>(i)});
  }
  // With five found and room for two, only the nearest two need sorting.
  const size_t n = std::min(_found.size(), hits.size());
  std::partial_sort(_found.begin(), _found.begin() + static_cast<std::ptrdiff_t>(n), _found.end(),
                    [](const Found& a, const Found& b) {
                      return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.order < b.order;
                    });
  for (size_t i = 0; i < n; ++i) hits[i] = _found[i].hit;
  return static_cast<int>(n);
}

}  // namespace ow
