/*
 * Enabling a collider hands it to the physics system, disabling takes it out again if it had
 * entered a world, and OverlapPoint is false without a fixture.
 */
#include "engine/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics2d/Physics2DSystem.h"

namespace ow {

void Collider2D::OnEnable() {
  if (Physics2DSystem* system = Physics2DSystem::Require()) system->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (!_world) return;
  if (Physics2DSystem* system = Physics2DSystem::Find()) system->RemoveCollider(*this);
}

bool Collider2D::OverlapPoint(Vector2 point) const { return _fixture && _fixture->TestPoint({point.x, point.y}); }

}  // namespace ow
