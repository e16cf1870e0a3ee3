/*
 * Creates a named event the first time its name is requested and returns that same object on later
 * calls, from a map held by DataAssets.
 */
#include "game/core/events/ScriptableEvents.h"

#include <map>
#include <memory>
#include <string>

#include "game/context/DataAssets.h"

namespace ow::game {

namespace {
struct NamedEvents {
  // std::less<> lets find take the string_view directly.
  std::map<std::string, std::unique_ptr<ScriptableEvent>, std::less<>> byName;
};
}  // namespace

ScriptableEvent& ScriptableEvents::Get(std::string_view name) {
  auto& events = DataAssets::Get<NamedEvents>().byName;
  auto it = events.find(name);
  if (it == events.end())
    it = events.emplace(std::string(name), std::make_unique<ScriptableEvent>(std::string(name))).first;
  return *it->second;
}

}  // namespace ow::game
