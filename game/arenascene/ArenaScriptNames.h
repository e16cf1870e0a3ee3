#pragma once

namespace ow::game {

// The arena's names for scripts: arena.time_left (whole seconds, rounded up),
// arena.rank, arena.level and arena.points (the player's), arena.orbs_left (on the
// grid), arena.kills and arena.reward (coins paid at the end).
class ArenaScriptNames {
 public:
  static void Register();
};

}  // namespace ow::game
