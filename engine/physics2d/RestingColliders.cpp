#include "engine/physics2d/RestingColliders.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace ow {

bool RestingColliders::Contains(const Collider2D& c) const {
  return c._resting && c._index >= 0 && static_cast<size_t>(c._index) < _list.size() &&
         _list[static_cast<size_t>(c._index)] == &c;
}

void RestingColliders::Add(Collider2D& c) {
  c._resting = true;
  c._index = static_cast<int>(_list.size());
  _list.push_back(&c);
  Transform& t = c.GetTransform();
  // Another resting shape on the same object may have hooked it already.
  t.SetListener(this);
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
  for (const auto& component : c.GetGameObject().Components()) {
    auto* other = dynamic_cast<Collider2D*>(component.get());
    if (other && other != &c && Contains(*other)) return;
  }
  t.SetListener(nullptr);
}

void RestingColliders::Clear() {
  for (Collider2D* c : _list) {
    Transform& t = c->GetTransform();
    if (t.GetListener() == this) t.SetListener(nullptr);
    c->_queuedAt = -1;
    c->_resting = false;
    c->_index = -1;
  }
  _list.clear();
  _queue.clear();
}

void RestingColliders::OnTransformChanged(Transform& transform) {
  const GameObject& go = transform.GetGameObject();
  const auto& components = go.Components();
  for (const auto& component : components) {
    auto* c = dynamic_cast<Collider2D*>(component.get());
    if (c && c->_queuedAt < 0 && Contains(*c)) Queue(*c);
  }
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
