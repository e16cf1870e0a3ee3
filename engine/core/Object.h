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

// Carries the life flag that Refs read; the destructor clears it. Engine objects get it
// through Object; plain interfaces that others keep handles to (listeners) derive from
// it directly. The shared flag is made when the first Ref asks for it: most objects of a
// level (its blocks and their components) are never named by one, and a flag of their
// own would be one more allocation to make, to touch when it dies and to free.
class Trackable {
 public:
  const std::shared_ptr<ObjectLife>& Life() const {
    if (!_life) _life = std::make_shared<ObjectLife>(ObjectLife{_alive});
    return _life;
  }

 protected:
  Trackable() = default;
  Trackable(const Trackable&) {}  // a copy is a new object with a life of its own
  // Each keeps its own life, so there is nothing to assign and self-assignment is harmless.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  Trackable& operator=(const Trackable&) { return *this; }
  ~Trackable() {
    if (_life) _life->alive = false;
  }
  bool LifeGoesOn() const { return _alive; }
  void EndLife() {
    _alive = false;
    if (_life) _life->alive = false;
  }

 private:
  mutable std::shared_ptr<ObjectLife> _life;
  bool _alive = true;
};

// Base of game objects and components.
class Object : public Trackable {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // Objects and components live in the running engine's ObjectPool.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size);

  // False from the moment the object is destroyed (DestroyImmediate, or the end of the
  // frame after Destroy), even while its memory is still held.
  bool IsAlive() const { return LifeGoesOn(); }
  // Engine use: the object is destroyed, refs read empty from now on.
  void MarkDead() { EndLife(); }
};

// The life flag a Ref to T follows: the engine object's when T is one (a component that
// is also a listener has two), else T's own.
template <typename T>
const std::shared_ptr<ObjectLife>& LifeOf(const T* object) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<const Object*>(object)->Life();
  } else {
    return object->Life();
  }
}

// A checked reference: reads as empty once the object it names has been destroyed.
// Keep one wherever a pointer to another object would outlive the current call.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT(google-explicit-constructor)
  Ref(T* object) : _ptr(object) {  // NOLINT(google-explicit-constructor)
    if (object) _life = LifeOf(object);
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
