/*
 * Registers two names that scripts can read, each answered from the LevelPause found in the active
 * scene at the moment of asking.
 */
#include "game/pause/LevelPauseScriptNames.h"

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ScriptNames.h"
#include "game/pause/LevelPause.h"

namespace ow::game {

namespace {
const char* StateName(LevelPause::State state) {
  switch (state) {
    case LevelPause::State::Paused:
      return "Paused";
    case LevelPause::State::AskingToLeave:
      return "AskingToLeave";
    default:
      return "Playing";
  }
}

// The handler keeps its own copy of the reader, as it runs long after this call. It finds the
// pause anew on each query, so no pointer survives a change of scene, and with no pause there it
// answers with a failure and its reason.
void Name(const char* name, const std::function<std::string(const LevelPause&)>& read) {
  ScriptNames::Register(name, [read](const ScriptContext&, std::string_view) {
    const auto* pause = SceneManager::GetActiveScene().FindComponent<LevelPause>(true);
    if (!pause) return ScriptValue{false, "no level pause in this scene"};
    return ScriptValue{true, read(*pause)};
  });
}
}  // namespace

void LevelPauseScriptNames::Register() {
  Name("pause.state", [](const LevelPause& p) { return std::string(StateName(p.GetState())); });
  Name("level.time", [](const LevelPause& p) { return ToInvariant(p.PlaySeconds()); });
}

}  // namespace ow::game
