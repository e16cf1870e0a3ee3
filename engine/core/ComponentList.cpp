/*
 * Keeps the owned components packed in one array, which moves to the heap when a fourth must fit
 * and stays there even after Clear.
 */
#include "engine/core/ComponentList.h"

#include <utility>

#include "engine/core/Component.h"

namespace ow {

// Without Clear, the arrays would destroy their items last to first.
ComponentList::~ComponentList() { Clear(); }

void ComponentList::Add(Item item) {
  if (_size == _capacity) {
    const std::uint32_t capacity = _capacity * 2;
    auto grown = std::make_unique<Item[]>(capacity);
    Item* items = Items();
    for (std::uint32_t i = 0; i < _size; ++i) grown[i] = std::move(items[i]);
    _heap = std::move(grown);
    _capacity = capacity;
  }
  Items()[_size++] = std::move(item);
}

void ComponentList::Erase(Item* at) {
  Item* items = Items();
  const auto index = static_cast<std::uint32_t>(at - items);
  if (index >= _size) return;
  // Held until return, so the component's destructor runs with the gap closed and _size already
  // lowered.
  Item gone = std::move(items[index]);
  for (std::uint32_t i = index + 1; i < _size; ++i) items[i - 1] = std::move(items[i]);
  --_size;
}

void ComponentList::Clear() {
  Item* items = Items();
  for (std::uint32_t i = 0; i < _size; ++i) items[i].reset();
  _size = 0;
}

}  // namespace ow
