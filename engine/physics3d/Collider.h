#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {

class Rigidbody;
struct RaycastHit;

// A 3D shape that rays can hit. While enabled on an active object it is known to the
// engine's Physics3DSystem; its layer is its object's layer.
class Collider : public Component {
 public:
  bool isTrigger = false;  // rays hit triggers too

  // The nearest hit along `ray` (unit direction) within maxDistance, in world space.
  // A ray that starts inside a solid shape does not hit it.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
  Rigidbody* AttachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics3DSystem;
  int _index = -1;  // in the system's list, -1 while not registered
};

}  // namespace ow
