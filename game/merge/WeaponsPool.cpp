/*
 * Hands out inactive objects made from one template and takes them back by deactivating them. The
 * active flag is the sole record of use, so an object from `Pop` must be activated before the next
 * `Pop`, which could otherwise return it again.
 */
#include "game/merge/WeaponsPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ow::game {

void WeaponsPool::CreatePool() {
  _pool.clear();
  // A negative size would turn into a huge `size_t`, so it reserves nothing.
  _pool.reserve(static_cast<size_t>(poolSize > 0 ? poolSize : 0));
  _poolParent = GameObject::Create(name);
  for (int i = 0; i < poolSize; ++i) Make();
}

GameObject* WeaponsPool::Make() {
  GameObject* obj = Instantiate(objectTemplate, Holder());
  obj->SetActive(false);
  _pool.emplace_back(obj);
  return obj;
}

GameObject* WeaponsPool::Pop() {
  if (!_poolParent.Get()) {
    Log::Error("WeaponsPool " + name + " used before CreatePool");
    CreatePool();
  }
  for (const Ref<GameObject>& each : _pool)
    if (GameObject* obj = each.Get(); obj && !obj->ActiveSelf()) return obj;
  return Make();
}

void WeaponsPool::Push(GameObject* obj) {
  if (!obj) return;
  obj->SetActive(false);
  obj->GetTransform().SetParent(Holder(), false);
}

void WeaponsPool::OnSceneDestroy() {
  _pool.clear();
  _poolParent.Reset();
}

Transform* WeaponsPool::Holder() const {
  GameObject* holder = _poolParent.Get();
  return holder ? &holder->GetTransform() : nullptr;
}

}  // namespace ow::game
