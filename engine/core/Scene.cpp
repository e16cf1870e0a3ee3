/*
 * Owns a scene's game objects and keeps a separate list of its roots, with each object storing its
 * index in both so that it can be removed without a search. Instantiate opens a build, creates the
 * root, runs the recipe and closes the build, and closing the outermost one activates the waiting
 * components. DestroyAll empties the scene and hands the dead objects to the engine.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace ow {

Scene::~Scene() = default;

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), *this));
  GameObject* raw = object.get();
  Adopt(std::move(object));
  if (parent) {
    raw->GetTransform().SetParent(parent, false);  // joins the parent's scene if need be
  } else {
    AddRoot(raw);
    raw->RefreshActiveInHierarchy();
  }
  return raw;
}

GameObject* Scene::Find(std::string_view name) const {
  std::vector<const Transform*> stack;
  const auto& roots = RootObjects();
  // Pushed in reverse, so the first sibling is popped first: roots A and B, with C under A, are
  // visited as A, C, B.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(&(*it)->GetTransform());
  while (!stack.empty()) {
    const Transform* t = stack.back();
    stack.pop_back();
    if (t->GetGameObject().Name() == name) return &t->GetGameObject();
    const auto& children = t->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

void Scene::EndBuild() {
  // A call without an open build does nothing, and closing an inner build only lowers the depth:
  // from 2 to 1 returns, from 1 to 0 goes on.
  if (_buildDepth == 0 || --_buildDepth > 0) return;
  // Taken in batches: an Awake that instantiates flushes its own build at once, as a
  // creation at run time does.
  while (!_pendingActivation.empty()) {
    std::vector<Component*> batch;
    // After the swap the loop walks a list of its own, so a component queued by an Awake cannot
    // invalidate its iterators; the outer loop takes it next.
    batch.swap(_pendingActivation);
    for (Component* c : batch) GameObject::ActivateNow(*c);
  }
}

void Scene::ForgetDeadPending() {
  std::erase_if(_pendingActivation, [](const Component* c) { return !c->IsAlive(); });
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->_scene = this;
  object->_sceneIndex = _objects.size();
  _objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  size_t index = object->_sceneIndex;
  std::unique_ptr<GameObject> owned = std::move(_objects[index]);
  // The last object fills the gap, so the order of _objects is not kept: releasing index 1 of 5
  // moves index 4 to 1. The last object itself must skip this, as its entry is already null.
  if (index + 1 != _objects.size()) {
    _objects[index] = std::move(_objects.back());
    _objects[index]->_sceneIndex = index;
  }
  _objects.pop_back();
  return owned;
}

void Scene::AddRoot(GameObject* object) {
  object->_rootSlot = static_cast<int>(_roots.size());
  _roots.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
  const int slot = object->_rootSlot;
  if (slot < 0 || static_cast<size_t>(slot) >= _roots.size() || _roots[static_cast<size_t>(slot)] != object) return;
  object->_rootSlot = -1;
  if (static_cast<size_t>(slot) + 1 == _roots.size()) {
    _roots.pop_back();
  } else {
    // A null keeps the slots of the later roots valid until RootObjects closes the list up.
    _roots[static_cast<size_t>(slot)] = nullptr;
    ++_rootHoles;
  }
}

void Scene::CloseRootHoles() const {
  size_t kept = 0;
  for (GameObject* o : _roots) {
    if (!o) continue;
    o->_rootSlot = static_cast<int>(kept);
    _roots[kept++] = o;
  }
  _roots.resize(kept);
  _rootHoles = 0;
}

void Scene::DestroyAll() {
  _unloading = true;
  _deadInPlace = 0;
  // A copy, because destroying a root changes _roots. One root's destruction may also take a later
  // one with it, hence the check for life in the loop.
  std::vector<GameObject*> roots = RootObjects();
  for (GameObject* root : roots)
    if (root->IsAlive()) DestroyImmediate(root);
  for (GameObject* root : _roots)
    if (root) root->_rootSlot = -1;
  _roots.clear();
  _rootHoles = 0;
  // The objects destroyed meanwhile are still listed; made during the unload, others
  // stay (they go with the scene).
  Engine& engine = Engine::Current();
  // Equal counts mean that every listed object is dead, so the whole vector can be handed over in
  // one move.
  if (_deadInPlace == _objects.size()) {
    engine.Bury(std::move(_objects));
    _objects.clear();
  } else {
    size_t kept = 0;
    for (auto& object : _objects) {
      if (!object->IsAlive()) {
        engine.Bury(std::move(object));
        continue;
      }
      object->_sceneIndex = kept;
      // With nothing dropped so far this moves a pointer onto itself, which unique_ptr allows.
      _objects[kept++] = std::move(object);
    }
    _objects.resize(kept);
  }
  _deadInPlace = 0;
  _unloading = false;
}

GameObject* Instantiate(const Template& recipe, Transform* parent) {
  Scene& scene = parent ? parent->GetGameObject().GetScene() : Engine::Current().CreationScene();
  scene.BeginBuild();
  GameObject* root = scene.CreateGameObject(recipe.name, parent);
  if (recipe.build) recipe.build(*root);
  scene.EndBuild();
  // An Awake may have destroyed it; its memory is kept until the frame ends.
  return root->IsAlive() ? root : nullptr;
}

GameObject* Instantiate(const Template& recipe, Vector3 position, Quaternion rotation, Transform* parent) {
  Scene& scene = parent ? parent->GetGameObject().GetScene() : Engine::Current().CreationScene();
  scene.BeginBuild();
  GameObject* root = scene.CreateGameObject(recipe.name, parent);
  if (recipe.build) recipe.build(*root);
  // Set after the recipe, so these world values replace any root pose it chose, and before
  // EndBuild, so an Awake run by it already sees them.
  root->GetTransform().SetPosition(position);
  root->GetTransform().SetRotation(rotation);
  scene.EndBuild();
  // An Awake may have destroyed it; its memory is kept until the frame ends.
  return root->IsAlive() ? root : nullptr;
}

}  // namespace ow
