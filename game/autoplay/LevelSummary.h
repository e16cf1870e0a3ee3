#pragma once

namespace ow::game {

// One level as the autoplay player went through it, from its first lobby to its win (or
// to the attempt it gave up on).
struct LevelSummary {
  int level = 0;
  bool won = false;
  int attempts = 0;
  double gameSeconds = 0;  // in the level itself, every attempt together
  int coinsStart = 0;      // when the level's lobby first showed
  int coinsEnd = 0;        // once the last attempt's results were booked
  int coinsEarned = 0;     // every gain in between (blocks, rewards), spending aside
  int pickaxesBroken = 0;
  int strongestPickaxe = 0;  // the best id owned at the end
  int coinsAfterLobby = 0;   // when the level first started, the lobby's buys done
  int strandedLobbies = 0;   // lobbies that left nothing to buy and nothing to dig with
};

}  // namespace ow::game
