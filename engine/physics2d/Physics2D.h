#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Math.h"

namespace ow {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // valid until that collider is disabled or destroyed
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

// Settings and queries of the 2D physics, forwarded to the engine's Physics2DSystem.
// Without one, setters write an error line and queries find nothing.
// Layer masks are bit masks: bit n stands for layer n.
class Physics2D {
 public:
  static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
  static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

  static Vector2 Gravity();
  static void SetGravity(Vector2 gravity);
  // Colliders on layers a and b stop (or start again) touching and reporting each other.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // The nearest shape along the ray (triggers included) in the active and kept scenes.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = INFINITE_DISTANCE,
                              std::uint32_t layerMask = ALL_LAYERS);
  // A shape containing the point, or null.
  static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = ALL_LAYERS);
  // Applies moved transforms and changed collider fields at once instead of at the
  // physics step, including fields changed on resting level shapes that did not move.
  static void SyncTransforms();
};

}  // namespace ow
