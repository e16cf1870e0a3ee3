#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace ow::game {

// Owns the game's data assets: one shared instance of each type, made on first use with
// its constructor defaults and kept for the whole run, so components can hold plain
// references to them. Start-up fills them from assets/data; tests call Clear() for a
// fresh set.
class DataAssets {
 public:
  template <typename T>
  static T& Get() {
    return *static_cast<T*>(Slot<T>().get());
  }
  // A handle to the same instance for code that outlives a set (static state): it reads
  // empty once Clear() has dropped the set.
  template <typename T>
  static std::weak_ptr<T> Watch() {
    return std::static_pointer_cast<T>(Slot<T>());
  }
  static void Clear() { Map().clear(); }

 private:
  template <typename T>
  static std::shared_ptr<void>& Slot() {
    auto& slot = Map()[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(std::make_shared<T>());
    return slot;
  }
  static std::unordered_map<std::type_index, std::shared_ptr<void>>& Map() {
    static std::unordered_map<std::type_index, std::shared_ptr<void>> map;
    return map;
  }
};

}  // namespace ow::game
