#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

// A pool of board objects (pickaxes or gift boxes) for one lobby scene. The pool itself
// outlives scenes; its objects do not, so each lobby scene fills it with CreatePool and
// empties it with OnSceneDestroy. An object is idle exactly when it is inactive.
class WeaponsPool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 17;  // a full board and wheel

  explicit WeaponsPool(std::string assetName = "WeaponsPool") : name(std::move(assetName)) {}

  std::string name;         // the holder object is named after the pool
  Template objectTemplate;  // what one object is made of
  int poolSize = DEFAULT_POOL_SIZE;

  void CreatePool();
  // An idle object, still inactive; the caller activates and places it. When every one
  // is in use the pool grows by one.
  GameObject* Pop();
  // Deactivates `obj` and parents it under the holder without keeping its world pose.
  void Push(GameObject* obj);
  void OnSceneDestroy();

  int Count() const { return static_cast<int>(_pool.size()); }
  Transform* Holder() const;

 private:
  GameObject* Make();

  std::vector<Ref<GameObject>> _pool;
  Ref<GameObject> _poolParent;
};

}  // namespace ow::game
