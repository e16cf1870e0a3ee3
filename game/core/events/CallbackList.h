#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace ow::game {

// The operations a component is configured to call, run in the order they were added.
// An operation bound to a target object is skipped once that object is destroyed, the
// way a scene's wiring stops pointing at what is gone.
class CallbackList {
 public:
  void Add(std::function<void()> operation) {
    if (operation) _targets.push_back(std::move(operation));
  }
  template <typename T>
  void Add(T* target, void (T::*method)()) {
    Add([ref = Ref<T>(target), method] {
      if (T* t = ref.Get()) (t->*method)();
    });
  }
  void Clear() { _targets.clear(); }
  bool Empty() const { return _targets.empty(); }
  size_t Size() const { return _targets.size(); }

  // Runs over a copy, so an operation may change this list, or destroy its owner,
  // without disturbing the walk under way.
  void Invoke() const {
    if (_targets.empty()) return;
    const std::vector<std::function<void()>> targets = _targets;
    for (const auto& target : targets) target();
  }

 private:
  std::vector<std::function<void()>> _targets;
};

}  // namespace ow::game
