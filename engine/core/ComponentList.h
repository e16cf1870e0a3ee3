#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace ow {

class Component;

// The components of one game object, in the order they were added. The first few are
// held inside the object itself (most objects have one to three), the rest with them on
// the heap once there are more: a level's blocks need no allocation of their own for the
// list, and removing a level reads no further memory to find each block's components.
class ComponentList {
 public:
  using Item = std::unique_ptr<Component>;
  static constexpr std::uint32_t INLINE = 3;

  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;
  ~ComponentList();

  // Lower case, as a range-for and code written for a vector ask for them.
  Item* begin() { return Items(); }                    // NOLINT(readability-identifier-naming)
  Item* end() { return Items() + _size; }              // NOLINT(readability-identifier-naming)
  const Item* begin() const { return Items(); }        // NOLINT(readability-identifier-naming)
  const Item* end() const { return Items() + _size; }  // NOLINT(readability-identifier-naming)
  std::size_t size() const { return _size; }           // NOLINT(readability-identifier-naming)
  bool Empty() const { return _size == 0; }

  void Add(Item item);
  // Takes out the one at `at`; the others keep their order.
  void Erase(Item* at);
  // Destroys them in the order they were added.
  void Clear();

 private:
  Item* Items() { return _heap ? _heap.get() : _inline; }
  const Item* Items() const { return _heap ? _heap.get() : _inline; }

  Item _inline[INLINE];
  std::unique_ptr<Item[]> _heap;  // null while the inline places suffice
  std::uint32_t _size = 0;
  std::uint32_t _capacity = INLINE;
};

}  // namespace ow
