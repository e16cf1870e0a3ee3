/*
 * Looks an event up by name in one process-wide map and inserts it when missing.
 */
#include "game/core/events/ScriptableEvents.h"

#include <map>
#include <memory>
#include <string>

namespace ow::game {

ScriptableEvent& ScriptableEvents::Get(std::string_view name) {
  // std::less<> lets find() compare the string_view without building a string.
  static std::map<std::string, std::unique_ptr<ScriptableEvent>, std::less<>> events;
  auto it = events.find(name);
  if (it == events.end())
    it = events.emplace(std::string(name), std::make_unique<ScriptableEvent>(std::string(name))).first;
  return *it->second;
}

}  // namespace ow::game
