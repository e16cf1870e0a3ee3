#pragma once

#include <string_view>

#include "game/core/events/ScriptableEvent.h"

namespace ow::game {

// The game's event assets by name. DataAssets holds one instance per type, but the game
// needs many events; each name gives one event, made on first use and alive as long as
// the running engine, so components anywhere can keep a plain reference to it.
class ScriptableEvents {
 public:
  static ScriptableEvent& Get(std::string_view name);
};

}  // namespace ow::game
