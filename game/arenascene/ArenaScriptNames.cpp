/*
 * Gives scripts live readings of the running match. Each name is bound to a small reader, and the
 * scene and its match are looked up when a script asks, not at registration, so Register needs no
 * arena to exist.
 */
#include "game/arenascene/ArenaScriptNames.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ScriptNames.h"
#include "game/arena/DeathMatchAgent.h"
#include "game/arenascene/ArenaMatch.h"

namespace ow::game {

namespace {
void Name(const char* name, std::function<int(const ArenaMatch&)> read) {
  ScriptNames::Register(name, [read = std::move(read)](const ScriptContext&, std::string_view) {
    const auto* match = SceneManager::GetActiveScene().FindComponent<ArenaMatch>(true);
    // This check must stay ahead of read: the level reader indexes agents[0] without testing for
    // an empty list.
    if (!match || match->agents.empty()) return ScriptValue::Fail("no arena in this scene");
    return ScriptValue{true, std::to_string(read(*match))};
  });
}
}  // namespace

void ArenaScriptNames::Register() {
  // Rounding up makes 0.2 seconds read as 1, so 0 shows only once no time is left.
  Name("arena.time_left", [](const ArenaMatch& m) { return static_cast<int>(std::ceil(m.TimeLeft())); });
  Name("arena.rank", [](const ArenaMatch& m) { return m.PlayerRank(); });
  Name("arena.level", [](const ArenaMatch& m) { return m.agents[0]->GetLevel(); });
  Name("arena.points", [](const ArenaMatch& m) { return m.PointsOf(0); });
  Name("arena.orbs_left", [](const ArenaMatch& m) { return m.OrbsLeft(); });
  Name("arena.kills", [](const ArenaMatch& m) { return m.PlayerKills(); });
  Name("arena.reward", [](const ArenaMatch& m) { return m.PlayerReward(); });
}

}  // namespace ow::game
