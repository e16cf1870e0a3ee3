/*
 * Registers a collider with the Physics3DSystem while it is enabled, with _index telling whether a
 * removal is due, and searches for its body at each call instead of keeping a pointer.
 */
#include "engine/physics3d/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/Rigidbody.h"

namespace ow {

Rigidbody* Collider::AttachedRigidbody() const { return GetGameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
  if (Physics3DSystem* system = Physics3DSystem::Require()) system->AddCollider(*this);
}

void Collider::OnDisable() {
  if (_index < 0) return;
  if (Physics3DSystem* system = Physics3DSystem::Find()) system->RemoveCollider(*this);
}

}  // namespace ow
