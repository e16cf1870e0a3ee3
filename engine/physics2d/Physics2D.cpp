/*
 * Forwards each static call to the current Physics2DSystem. Setters, queries and SyncTransforms
 * get it through Require, while the two plain getters use Find and answer with a default when
 * there is none: gravity (0, -9.81), and no layer pair ignored.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/Physics2DSystem.h"

namespace ow {

Vector2 Physics2D::Gravity() {
  Physics2DSystem* system = Physics2DSystem::Find();
  return system ? system->Gravity() : Vector2{0, -9.81f};
}

void Physics2D::SetGravity(Vector2 gravity) {
  if (Physics2DSystem* system = Physics2DSystem::Require()) system->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (Physics2DSystem* system = Physics2DSystem::Require()) system->IgnoreLayerCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  Physics2DSystem* system = Physics2DSystem::Find();
  return system && system->GetIgnoreLayerCollision(a, b);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
  Physics2DSystem* system = Physics2DSystem::Require();
  // The fallback result has a null collider, so it tests false just like a ray that hit nothing.
  return system ? system->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

void Physics2D::SyncTransforms() {
  if (Physics2DSystem* system = Physics2DSystem::Require()) system->SyncTransforms();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
  Physics2DSystem* system = Physics2DSystem::Require();
  return system ? system->OverlapPoint(point, layerMask) : nullptr;
}

}  // namespace ow
