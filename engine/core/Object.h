#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace ow {

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectLife {
  bool alive = true;
};

// Base of everything a Ref can point at: game objects and components.
class Object {
 public:
  Object() : _life(std::make_shared<ObjectLife>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { _life->alive = false; }

  // False from the moment the object is destroyed (DestroyImmediate, or the end of the
  // frame after Destroy), even while its memory is still held.
  bool IsAlive() const { return _life->alive; }
  const std::shared_ptr<ObjectLife>& Life() const { return _life; }
  // Engine use: the object is destroyed, refs read empty from now on.
  void MarkDead() { _life->alive = false; }

 private:
  std::shared_ptr<ObjectLife> _life;
};

// A checked reference: reads as empty once the object it names has been destroyed.
// Keep one wherever a pointer to another object would outlive the current call.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object) : _ptr(object) {  // NOLINT(google-explicit-constructor)
    if (object) _life = object->Life();
  }
  template <typename U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT(google-explicit-constructor)

  T* Get() const { return (_life && _life->alive) ? _ptr : nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "dereferenced an empty Ref");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    _life.reset();
    _ptr = nullptr;
  }
  // Two refs are equal when they name the same live object, or are both empty.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<ObjectLife> _life;
  T* _ptr = nullptr;
};

}  // namespace ow
