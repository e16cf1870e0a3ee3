#include "engine/physics2d/RestingColliders.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace ow {

void RestingColliders::Add(Collider2D& c) {
  c._resting = true;
  c._index = static_cast<int>(_list.size());
  _list.push_back(&c);
  // Whichever batch holds the hook queues every resting shape of the object.
  c.GetTransform().SetListener(this);
}

void RestingColliders::Remove(Collider2D& c) {
  Unqueue(c);
  size_t index = static_cast<size_t>(c._index);
  _list[index] = _list.back();
  _list[index]->_index = static_cast<int>(index);
  _list.pop_back();
  c._index = -1;
  c._resting = false;
  Transform& t = c.GetTransform();
  if (t.GetListener() != this) return;
  // Another resting shape of the object keeps the transform hooked, to its own batch.
  Collider2D* other = RestingOn(c.GetGameObject());
  t.SetListener(other ? &other->_world->resting : nullptr);
}

void RestingColliders::Clear(bool alone, const std::function<void(Collider2D&)>& each) {
  for (Collider2D* c : _list) {
    if (each) each(*c);
    c->_queuedAt = -1;
    c->_resting = false;
    c->_index = -1;
    // With no other batch, the hook goes now; else once no shape reads as resting, so that
    // none of this batch is taken for the object's other shape.
    if (!alone) continue;
    Transform& t = c->GetTransform();
    if (t.GetListener() == this) t.SetListener(nullptr);
  }
  if (alone) {
    _list.clear();
    _queue.clear();
    return;
  }
  for (Collider2D* c : _list) {
    Transform& t = c->GetTransform();
    if (t.GetListener() != this) continue;
    Collider2D* other = alone ? nullptr : RestingOn(c->GetGameObject());
    t.SetListener(other ? &other->_world->resting : nullptr);
  }
  _list.clear();
  _queue.clear();
}

void RestingColliders::OnTransformChanged(Transform& transform) {
  // Every resting shape of the object is told, each in its own world's batch: an object
  // moved to another scene may have shapes in two.
  for (const auto& component : transform.GetGameObject().Components()) {
    auto* c = dynamic_cast<Collider2D*>(component.get());
    if (c && c->_queuedAt < 0 && c->_resting && c->_world) c->_world->resting.Queue(*c);
  }
}

Collider2D* RestingColliders::RestingOn(const GameObject& go) {
  const auto& components = go.Components();
  if (components.size() < 2) return nullptr;  // a block: its one collider is the one leaving
  for (const auto& component : components) {
    auto* c = dynamic_cast<Collider2D*>(component.get());
    if (c && c->_resting && c->_world) return c;
  }
  return nullptr;
}

void RestingColliders::Queue(Collider2D& c) {
  c._queuedAt = static_cast<int>(_queue.size());
  _queue.push_back(&c);
}

void RestingColliders::Unqueue(Collider2D& c) {
  if (c._queuedAt < 0) return;
  _queue[static_cast<size_t>(c._queuedAt)] = nullptr;
  c._queuedAt = -1;
}

}  // namespace ow
