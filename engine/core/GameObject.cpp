#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace ow {

GameObject::GameObject(std::string name, Scene& scene) : _transform(*this), _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->GetGameObject().GetScene() : Engine::Current().CreationScene();
  return scene.CreateGameObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) { _layer = std::clamp(layer, 0, LAYER_COUNT - 1); }

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  if (_transform._parent) ++_transform._parent->_childrenVersion;
  if (_transform.Watched()) Engine::Current().NoteWatchedChange(true);
  RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c._gameObject = this;
  _components.Add(std::move(component));
  if (_activeInHierarchy && !_dying) ActivateComponent(c);
}

// Hooks may add or remove components while a walk is under way; the raw pointers stay
// valid because removed components are buried until the end of the frame.
std::vector<Component*> GameObject::ComponentSnapshot() const {
  std::vector<Component*> out;
  ComponentSnapshot(out);
  return out;
}

void GameObject::ComponentSnapshot(std::vector<Component*>& out) const {
  out.clear();
  out.reserve(_components.size());
  for (const auto& c : _components) out.push_back(c.get());
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = _transform.Parent();
  bool should = _activeSelf && !_dying && (!parent || parent->GetGameObject()._activeInHierarchy);
  // An unchanged state ends the walk here, since nothing below can have changed because of this
  // object.
  if (should == _activeInHierarchy) return;
  _activeInHierarchy = should;

  // Hooks may change this object again, so each step checks it is still wanted.
  for (Component* c : ComponentSnapshot()) {
    if (_activeInHierarchy != should) break;
    if (!c->IsAlive()) continue;
    if (should) {
      ActivateComponent(*c);
    } else {
      DeactivateComponent(*c);
    }
  }
  if (!should) Engine::Current().StopRoutinesOf(*this);
  // A hook flipped the state back, and that nested refresh has already dealt with the children.
  if (_activeInHierarchy != should) return;
  // Walks a copy, because hooks may reparent children during the loop.
  std::vector<Transform*> children = _transform.Children();
  for (Transform* child : children)
    if (child->GetGameObject().IsAlive()) child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::ActivateComponent(Component& c) {
  if (_scene->IsBuilding()) {
    _scene->_pendingActivation.push_back(&c);
    return;
  }
  ActivateNow(c);
}

void GameObject::ActivateNow(Component& c) {
  if (!c.IsAlive() || c._dying) return;
  GameObject& go = *c._gameObject;
  if (!go._activeInHierarchy) return;
  Engine::DispatchScope dispatch(Engine::Current());
  if (!c._awoken) {
    c._awoken = true;
    c.Awake();
    if (!c.IsAlive() || !go._activeInHierarchy || c._dying) return;
  }
  if (c._enabled && !c._live) {
    c._live = true;
    c.OnEnable();
    if (c.IsAlive() && c._live) Engine::Current().ComponentWentLive(c);
  }
}

void GameObject::DeactivateComponent(Component& c) {
  // A component that never went live gets no OnDisable, which keeps the two hooks paired.
  if (!c._live) return;
  c._live = false;
  Engine& engine = Engine::Current();
  engine.ComponentLeftLive(c);
  Engine::DispatchScope dispatch(engine);
  c.OnDisable();
}

// Runs after the new parent is set; wasRoot tells the state before. A change of scene updates the
// root lists inside MoveToScene, and a move between two parents in one scene leaves them alone.
void GameObject::OnParentChanged(bool wasRoot) {
  Transform* parent = _transform.Parent();
  if (parent && &parent->GetGameObject().GetScene() != _scene) {
    MoveToScene(parent->GetGameObject().GetScene(), wasRoot);
  } else if (wasRoot && parent) {
    _scene->RemoveRoot(this);
  } else if (!wasRoot && !parent) {
    _scene->AddRoot(this);
  }
  RefreshActiveInHierarchy();
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out, bool markDying) {
  out.push_back(this);
  if (markDying) _dying = true;
  for (Transform* child : _transform.Children()) child->GetGameObject().CollectSubtree(out, markDying);
}

void GameObject::MoveToScene(Scene& target, bool wasRoot) {
  // Leaves the old root list before ownership of the subtree passes, object by object, from the
  // old scene to the target.
  if (wasRoot) _scene->RemoveRoot(this);
  std::vector<GameObject*> subtree;
  CollectSubtree(subtree);
  for (GameObject* o : subtree) target.Adopt(o->_scene->Release(o));
  if (!_transform.Parent()) target.AddRoot(this);
}

int GameObject::RootIndex() const {
  const auto& roots = _scene->RootObjects();
  return _rootSlot >= 0 ? _rootSlot : static_cast<int>(roots.size());
}

void GameObject::SetRootIndex(int index) {
  if (_rootSlot < 0) return;
  _scene->RootObjects();
  auto& roots = _scene->_roots;
  roots.erase(roots.begin() + _rootSlot);
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, this);
  for (int i = std::min(index, _rootSlot); i < static_cast<int>(roots.size()); ++i)
    roots[static_cast<size_t>(i)]->_rootSlot = i;
}

void Destroy(GameObject* object) {
  if (!object || !object->IsAlive() || object->_destroying) return;
  // Guards against queueing the same object twice; it stays alive until the queue is handled.
  object->_destroying = true;
  Engine::Current().QueueDestroy(object);
}

void Destroy(Component* component) {
  if (!component || !component->IsAlive() || component->_destroyQueued) return;
  component->_destroyQueued = true;
  Engine::Current().QueueDestroy(component);
}

void DestroyImmediate(GameObject* object) {
  if (!object || !object->IsAlive() || object->_dying) return;
  Engine& engine = Engine::Current();
  Engine::DispatchScope dispatch(engine);
  // Each pass below walks every object of the subtree, which for a whole level is far
  // more than the caches hold: marking is done while collecting, and routines are
  // stopped in one walk of the routines rather than one per object.
  std::vector<GameObject*> subtree;
  object->CollectSubtree(subtree, true);
  // Leaving the hierarchy disables everything below (OnDisable), then each component
  // that woke learns that it goes (OnDestroy).
  // Each pass asks for the objects and components a few places ahead before it needs
  // them, so the memory's latency overlaps the work instead of adding to it.
  constexpr size_t AHEAD = 8;
  const size_t count = subtree.size();
  auto prefetch = [&](size_t i) {
    if (i + 2 * AHEAD < count) {
      __builtin_prefetch(&subtree[i + 2 * AHEAD]->_components);
      __builtin_prefetch(&subtree[i + 2 * AHEAD]->_transform);
    }
    if (i + AHEAD < count)
      for (const auto& c : subtree[i + AHEAD]->_components) __builtin_prefetch(&c->_live);
  };
  std::vector<Component*> components;
  for (size_t i = 0; i < count; ++i) {
    prefetch(i);
    GameObject* o = subtree[i];
    if (!o->_activeInHierarchy) continue;
    o->_activeInHierarchy = false;
    o->ComponentSnapshot(components);
    for (Component* c : components) GameObject::DeactivateComponent(*c);
  }
  engine.StopRoutinesOfDying();
  for (size_t i = 0; i < count; ++i) {
    prefetch(i);
    GameObject* o = subtree[i];
    o->ComponentSnapshot(components);
    for (Component* c : components) {
      c->_dying = true;
      if (c->_awoken && c->IsAlive()) c->OnDestroy();
    }
  }
  Scene& scene = object->GetScene();
  bool wasRoot = object->_transform.Parent() == nullptr;
  object->_transform.DetachFromParent();
  if (wasRoot && !scene._unloading) scene.RemoveRoot(object);
  // Children detach from each other last so hooks above could still walk the hierarchy.
  // No hook runs from here on, so each object is marked dead and buried in one pass.
  // While the whole scene goes, the objects stay in its list and are buried together
  // at the end, in the order they were made.
  const bool inPlace = scene._unloading;
  for (size_t i = 0; i < count; ++i) {
    prefetch(i);
    GameObject* o = subtree[i];
    for (auto& c : o->_components) c->MarkDead();
    o->MarkDead();
    if (!inPlace) {
      for (auto& c : o->_components) engine.Bury(std::move(c));
      o->_components.Clear();
    }
    o->_transform._children.clear();
    o->_transform._holes = 0;
    o->_transform._slot = -1;
    o->_transform._parent = nullptr;
    if (inPlace) {
      ++scene._deadInPlace;
    } else {
      engine.Bury(o->_scene->Release(o));
    }
  }
}

void DestroyImmediate(Component* component) {
  if (!component || !component->IsAlive() || component->_dying) return;
  component->_dying = true;
  GameObject::DeactivateComponent(*component);
  Engine& engine = Engine::Current();
  engine.StopRoutines(*component);
  Engine::DispatchScope dispatch(engine);
  if (component->_awoken) component->OnDestroy();
  component->MarkDead();
  auto& list = component->_gameObject->_components;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
  if (it != list.end()) {
    engine.Bury(std::move(*it));
    list.Erase(it);
  }
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  // Scene membership follows the root, so passing a child moves its whole tree.
  GameObject* root = &object->GetTransform().Root()->GetGameObject();
  Scene& persistent = Engine::Current().PersistentScene();
  if (&root->GetScene() == &persistent) return;
  root->MoveToScene(persistent, true);
}

}  // namespace ow
