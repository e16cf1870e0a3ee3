#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics3d/Physics.h"

namespace ow {

class Collider;
class Rigidbody;

// The 3D physics: moves the rigid bodies each fixed step and answers ray casts against
// the enabled colliders of every open scene.
class Physics3DSystem : public EngineSystem {
 public:
  Physics3DSystem() = default;
  ~Physics3DSystem() override;

  static Physics3DSystem* Find();
  // Find(), writing one error line the first time there is none.
  static Physics3DSystem* Require();

  void FixedStep(float dt) override;

  Vector3 Gravity() const { return _gravity; }
  void SetGravity(Vector3 gravity) { _gravity = gravity; }
  int Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, std::uint32_t layerMask);

  // The layer names LayerMask reads; each engine starts from the built-in ones.
  using LayerNames = std::array<std::string, 32>;
  static LayerNames BuiltInLayerNames();
  const LayerNames& GetLayerNames() const { return _layerNames; }
  void SetLayerName(int layer, std::string name) { _layerNames[static_cast<size_t>(layer)] = std::move(name); }

  // Called by the components.
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);

 private:
  struct Found {
    RaycastHit hit;
    int order;  // place in the list breaks ties, so equal distances sort the same way each time
  };
  std::vector<Rigidbody*> _bodies;
  std::vector<Collider*> _colliders;
  std::vector<Found> _found;
  Vector3 _gravity{0, -9.81f, 0};
  LayerNames _layerNames = BuiltInLayerNames();
};

}  // namespace ow
