#pragma once

#include <memory>

#include "game/context/GameContext.h"

namespace ow::game {

// The game's data assets: one shared instance of each type in the running engine's
// GameContext, made on first use with its constructor defaults and kept until that engine
// ends, so components can hold plain references to them. Start-up fills them from
// assets/data. An engine must be running.
class DataAssets {
 public:
  template <typename T>
  static T& Get() {
    return GameContext::Running().Get<T>();
  }
  // A handle to the same instance for code that may outlive the engine: it reads empty
  // once the engine that owns the instance has ended.
  template <typename T>
  static std::weak_ptr<T> Watch() {
    return GameContext::Running().Watch<T>();
  }
};

}  // namespace ow::game
