#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Transform.h"

namespace ow {

class Collider2D;
class GameObject;

// The solid shapes resting on a world's static body: the bulk of a level, thousands of
// blocks that hardly ever move. Reading all their transforms at each step would cost
// more than the physics step itself, so none is read: each one's transform tells the
// batch when it changes, and the step looks only at the shapes queued since the last.
// Fields of a resting shape changed without a move (size, offset, isTrigger, the
// object's layer) are applied at its next move or at Physics2D::SyncTransforms.
class RestingColliders final : public Transform::Listener {
 public:
  RestingColliders() = default;
  RestingColliders(const RestingColliders&) = delete;
  RestingColliders& operator=(const RestingColliders&) = delete;
  ~RestingColliders() override { Clear(); }

  void Add(Collider2D& c);
  void Remove(Collider2D& c);
  // Forgets every shape and stops listening to their transforms. `alone`: no other batch
  // holds a shape, so a hook that was this batch's passes to none. `each`, when given, is
  // called on every shape as it is forgotten: a level's worth of shapes is visited once.
  void Clear(bool alone = false, const std::function<void(Collider2D&)>& each = nullptr);
  const std::vector<Collider2D*>& All() const { return _list; }
  size_t Size() const { return _list.size(); }

  // Calls f for each shape whose transform changed since the last call, once each.
  // f may take the shape out of the batch.
  template <typename F>
  void TakeQueued(F&& f) {
    for (size_t i = 0; i < _queue.size(); ++i) {
      Collider2D* c = _queue[i];
      if (!c) continue;
      Unqueue(*c);
      f(*c);
    }
    _queue.clear();
  }

  void OnTransformChanged(Transform& transform) override;

 private:
  // A shape of the object resting in any world, or null.
  static Collider2D* RestingOn(const GameObject& go);
  void Queue(Collider2D& c);
  void Unqueue(Collider2D& c);

  std::vector<Collider2D*> _list;
  std::vector<Collider2D*> _queue;  // slots of shapes taken out are null
};

}  // namespace ow
