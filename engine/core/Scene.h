#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace ow {

// A set of game objects with a name. The engine holds the active scene and one scene of
// objects kept across loads; scenes are made by the builders registered with SceneManager.
class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return _name; }

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // Root objects in their sibling order (creation order unless changed).
  const std::vector<GameObject*>& RootObjects() const {
    if (_rootHoles > 0) CloseRootHoles();
    return _roots;
  }
  // The first live object with this name, depth first over the roots.
  GameObject* Find(std::string_view name) const;
  size_t ObjectCount() const { return _objects.size(); }
  template <typename T>
  T* FindComponent(bool includeInactive = false) const {
    for (GameObject* o : RootObjects())
      if (T* t = o->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  // While a build is open, Awake and OnEnable of components added in this scene wait;
  // closing the outermost build runs them in the order the components were added.
  void BeginBuild() { ++_buildDepth; }
  void EndBuild();
  bool IsBuilding() const { return _buildDepth > 0; }

 private:
  friend class GameObject;
  friend class Engine;
  friend void DontDestroyOnLoad(GameObject*);
  friend void DestroyImmediate(GameObject*);

  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void AddRoot(GameObject* object);
  void RemoveRoot(GameObject* object);
  void CloseRootHoles() const;
  void DestroyAll();
  // Drops the components waiting for the build's end that have been destroyed.
  void ForgetDeadPending();

  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _objects;
  // As a transform's children: a root leaving leaves a null, closed up at the next read.
  mutable std::vector<GameObject*> _roots;
  mutable int _rootHoles = 0;
  bool _unloading = false;
  size_t _deadInPlace = 0;  // destroyed during the unload, still in _objects
  int _buildDepth = 0;
  // Plain pointers, as a Ref would give every component of a level a life flag of its
  // own: a component destroyed meanwhile reads dead, and its memory waits for the end of
  // the frame, when the engine drops it from a build that outlives the frame.
  std::vector<Component*> _pendingActivation;
};

// A template (prefab): a recipe that fills a fresh root object with components and
// children. Instantiate builds a copy under `parent` with the lifecycle held until the
// whole copy exists, so a builder can configure fields before Awake runs.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};
GameObject* Instantiate(const Template& recipe, Transform* parent = nullptr);
GameObject* Instantiate(const Template& recipe, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace ow
