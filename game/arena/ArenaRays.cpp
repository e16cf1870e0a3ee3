/*
 * Wraps the physics ray casts so that an empty mask or a line of no length counts as no hit.
 */
#include "game/arena/ArenaRays.h"

#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/Physics.h"

namespace ow::game {

std::uint32_t ArenaRays::MaskOf(std::string_view layerName) {
  int layer = LayerMask::NameToLayer(layerName);
  // Layer 3 gives the mask 8; an unknown name must not reach the shift as a negative number.
  return layer < 0 ? 0u : (1u << static_cast<unsigned>(layer));
}

bool ArenaRays::Blocked(Vector3 from, Vector3 to, std::uint32_t mask) {
  if (mask == 0) return false;
  Vector3 delta = to - from;
  float distance = delta.Magnitude();
  // Also keeps the division by distance below away from zero.
  if (distance <= 1e-5f) return false;
  RaycastHit hit;
  return Physics::Raycast(Ray{from, delta / distance}, hit, distance, mask);
}

bool ArenaRays::HitsBelow(Vector3 from, float distance, std::uint32_t mask) {
  if (mask == 0) return false;
  RaycastHit hit;
  return Physics::Raycast(Ray{from, Vector3::Down()}, hit, distance, mask);
}

}  // namespace ow::game
