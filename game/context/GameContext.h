#pragma once

#include <cassert>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace ow::game {

// What the game shares between its parts (the profile, the catalogues, ads, analytics,
// localization, the screens): one instance of each type, owned by the running engine, so
// ending the engine ends all of them and the next engine starts from constructor defaults.
// Reached through DataAssets; code that runs outside the game (tools, the data check, fuzz
// targets) makes an engine first.
class GameContext : public EngineSystem {
 public:
  // The context of `engine`, added on first use.
  static GameContext& Of(Engine& engine) {
    // Systems are destroyed newest first: a context asked for while they go would be
    // added to a list that is being emptied.
    assert((engine.GetSystem<GameContext>() || !engine.IsShuttingDown()) && "the game context is gone");
    return engine.EnsureSystem<GameContext>();
  }
  // The context of the running engine; there must be one.
  static GameContext& Running() { return Of(Engine::Current()); }
  // The context of the running engine, or null when none runs or it is already gone:
  // for code that lets go of something and has nothing to do without one.
  static GameContext* Find() {
    if (!Engine::Exists()) return nullptr;
    Engine& engine = Engine::Current();
    if (GameContext* context = engine.GetSystem<GameContext>()) return context;
    return engine.IsShuttingDown() ? nullptr : &engine.EnsureSystem<GameContext>();
  }

  template <typename T>
  T& Get() {
    return *static_cast<T*>(Slot<T>().get());
  }
  template <typename T>
  std::weak_ptr<T> Watch() {
    return std::static_pointer_cast<T>(Slot<T>());
  }

 private:
  template <typename T>
  std::shared_ptr<void>& Slot() {
    // Parts of the game reach the context many times a frame: the type's own record is
    // looked for first by its address, then by its name (which also matches a record of
    // the same type made elsewhere).
    const std::type_info* type = &typeid(T);
    for (const auto& [info, known] : _lookups)
      if (info == type) return *known;
    auto& slot = _instances[std::type_index(*type)];
    if (!slot) slot = std::shared_ptr<void>(std::make_shared<T>());
    _lookups.emplace_back(type, &slot);
    return slot;
  }

  std::unordered_map<std::type_index, std::shared_ptr<void>> _instances;
  // Nodes of the map keep their place, so these stay valid while the context lives.
  std::vector<std::pair<const std::type_info*, std::shared_ptr<void>*>> _lookups;
};

}  // namespace ow::game
