/*
 * Forwards each call to the Physics3DSystem and supplies a plain result when there is none.
 */
#include "engine/physics3d/Physics.h"

#include "engine/physics3d/Physics3DSystem.h"

namespace ow {

// Uses Find() rather than Require(), so a read without a system logs nothing and gives the value a
// new system starts with.
Vector3 Physics::Gravity() {
  Physics3DSystem* system = Physics3DSystem::Find();
  return system ? system->Gravity() : Vector3{0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 gravity) {
  if (Physics3DSystem* system = Physics3DSystem::Require()) system->SetGravity(gravity);
}

int Physics::Raycast(Vector3 origin, Vector3 direction, std::span<RaycastHit> hits, float maxDistance,
                     std::uint32_t layerMask) {
  Physics3DSystem* system = Physics3DSystem::Require();
  return system ? system->Raycast(Ray{origin, direction}, hits, maxDistance, layerMask) : 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
  Physics3DSystem* system = Physics3DSystem::Require();
  // A span over the one hit asks for the nearest only; a miss leaves `hit` as it was.
  return system && system->Raycast(ray, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask) == 1;
}

}  // namespace ow
