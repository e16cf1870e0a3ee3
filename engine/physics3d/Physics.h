#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/Math.h"

namespace ow {

class Collider;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;  // valid until that collider is disabled or destroyed
};

// Settings and ray casts of the 3D physics, forwarded to the engine's Physics3DSystem.
// Without one, setters write an error line and casts hit nothing. Layer masks are bit
// masks: bit n stands for layer n (see LayerMask).
class Physics {
 public:
  static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
  static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

  static Vector3 Gravity();
  static void SetGravity(Vector3 gravity);

  // Writes the nearest hits, sorted by distance, into `hits` and returns how many it
  // wrote; when there are more hits than room, the farthest are left out.
  static int Raycast(Vector3 origin, Vector3 direction, std::span<RaycastHit> hits,
                     float maxDistance = INFINITE_DISTANCE, std::uint32_t layerMask = ALL_LAYERS);
  // The nearest hit only.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
                      std::uint32_t layerMask = ALL_LAYERS);
};

}  // namespace ow
