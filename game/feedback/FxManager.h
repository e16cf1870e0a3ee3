#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/feedback/FxManagerSettings.h"
#include "game/feedback/FxType.h"

namespace ow {
class Camera;
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

// The scene's effects: a pool of pre-made copies per FxType, lent out at a position and
// taken back when the type's lifetime has run out (scaled frame time). Taking back
// deactivates the copy, clears its particles and returns it under the manager. Pools are
// made when the manager wakes and only grow, one copy at a time when every copy is out.
//
// A spawn of None gives nothing silently; a type without settings logs
// "FxManager {0} fx not found!" and gives nothing; a type with onlyVisibleByCamera gives
// nothing for a position outside the main camera's view. The visibility test reads the
// position as a world position, so types spawned in screen space need the flag off.
class FxManager final : public Component {
 public:
  // Null: the shared FxManagerSettings data asset, loaded on first need. Set it before
  // the manager wakes.
  const FxManagerSettings* settings = nullptr;

  static FxManager* Instance();
  static bool IsExists();
  static void SetInstance(FxManager* value);

  GameObject* SpawnEffect(FxType fxType, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  // `position` is a world position; the copy goes to the main camera's screen point of it,
  // under the game UI parent.
  GameObject* SpawnGameUIEffect(FxType fxType, Vector3 position, Quaternion rotation = Quaternion::Identity());
  // `position` is a screen point, under the given screen-space parent.
  GameObject* SpawnUIEffect(FxType fxType, Vector3 position, Transform* parent);
  void SetGameUITransform(Transform* gameUI);

  float GetLifeTimeForType(FxType fxType) const;
  const Template* GetTemplateForType(FxType fxType) const;
  bool SpawnOnlyIfVisibleByCamera(FxType fxType) const;
  static FxType GetFxTypeByPowerup(int powerupType);

  void Init();
  void GrowObjectsPool(FxType fxType, int size);
  static void ClearParticleSystemsRecursively(GameObject& obj);

  // Copies of a type made so far, and copies lent out now.
  int PoolSize(FxType fxType) const;
  int ActiveCount() const { return static_cast<int>(_activeObjects.size()); }
  // The remaining lifetime of the lent copy at `index` of the active list.
  float ActiveLifeTime(int index) const { return _activeObjectsLifeTime[static_cast<std::size_t>(index)]; }
  GameObject* ActiveObject(int index) const { return _activeObjects[static_cast<std::size_t>(index)].Get(); }

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  const FxManagerSettings& Settings() const;
  const Fx* EntryFor(FxType fxType) const;
  Camera* MainCamera();
  void Return(std::size_t index);

  std::map<FxType, std::vector<Ref<GameObject>>> _objectsPool;
  std::vector<Ref<GameObject>> _activeObjects;
  std::vector<float> _activeObjectsLifeTime;
  std::vector<std::size_t> _objectsToDestroy;
  std::map<FxType, std::size_t> _settingsCache;
  Ref<Camera> _mainCamera;
  Ref<GameObject> _gameUI;  // the object of the game UI parent
};

}  // namespace ow::game
