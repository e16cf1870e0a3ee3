#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Transform.h"

namespace ow {

class Scene;

// A named node of a scene: a transform, a layer, an active flag and components.
// Create objects with GameObject::Create (or Scene::CreateGameObject) and remove them with
// Destroy / DestroyImmediate; the scene owns them.
class GameObject final : public Object {
 public:
  static constexpr int LAYER_COUNT = 32;

  // A new active object in the scene being built, else the active scene; with a parent,
  // in the parent's scene.
  static GameObject* Create(std::string name, Transform* parent = nullptr);

  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  int Layer() const { return _layer; }
  void SetLayer(int layer);  // 0..31; out-of-range values are clamped
  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Scene& GetScene() const { return *_scene; }
  bool IsDestroying() const { return _destroying; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->_hooks = HookMaskOf<T>();
    Attach(std::move(component));
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components)
      if (auto* t = As<T>(c.get())) out.push_back(t);
  }
  // Depth first, this object included; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : _transform.Children())
      if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents(out);
    for (Transform* child : _transform.Children()) child->GetGameObject().GetComponentsInChildren(out, includeInactive);
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
      if (T* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const ComponentList& Components() const { return _components; }

  // The component as a T, or null. A final T has no subclass to search for: comparing
  // the exact type is a fraction of a dynamic_cast, which the level's hits and effects
  // do thousands of times a second.
  template <typename T>
  static T* As(Component* c) {
    if constexpr (std::is_final_v<T>) {
      return c && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
      return dynamic_cast<T*>(c);
    }
  }

 private:
  friend class Scene;
  friend class Engine;
  friend class Transform;
  friend class Component;
  GameObject(std::string name, Scene& scene);

  void Attach(std::unique_ptr<Component> component);
  // Walks the subtree after an activation change of this object or one above it.
  void RefreshActiveInHierarchy();
  // Awake and OnEnable for a component of an object active in the hierarchy; deferred
  // while the object's scene is being built.
  void ActivateComponent(Component& c);
  static void ActivateNow(Component& c);
  static void DeactivateComponent(Component& c);
  void OnParentChanged(bool wasRoot);
  void MoveToScene(Scene& scene, bool wasRoot);
  int RootIndex() const;
  void SetRootIndex(int index);
  // Depth first, this object first; with markDying each is marked as going.
  void CollectSubtree(std::vector<GameObject*>& out, bool markDying = false);
  std::vector<Component*> ComponentSnapshot() const;
  // The same into `out`, whose storage is kept from one object to the next.
  void ComponentSnapshot(std::vector<Component*>& out) const;
  friend void DestroyImmediate(GameObject*);
  friend void DestroyImmediate(Component*);
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);
  friend void DontDestroyOnLoad(GameObject*);

  // What removing a level reads of each object comes first, in its first two cache lines
  // (the flags in the tail of Object's): a level's objects are more than the caches hold.
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroying = false;  // Destroy was called; goes at the end of the frame
  bool _dying = false;       // DestroyImmediate is under way
  ComponentList _components;
  Transform _transform;
  Scene* _scene;
  int _layer = 0;
  mutable int _rootSlot = -1;  // the place in the scene's roots, holes included; -1: not a root
  size_t _sceneIndex = 0;
  std::string _name;
};

template <typename T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

// Removal at the end of the frame: OnDisable, then OnDestroy, children with their parent.
void Destroy(GameObject* object);
void Destroy(Component* component);
// The same, at once. Refs to the object read empty when this returns.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Moves a root object (with its children) out of the scene so scene loads keep it.
void DontDestroyOnLoad(GameObject* object);

}  // namespace ow
