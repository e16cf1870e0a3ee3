/*
 * Picks bot settings by level, holding the index inside each array: at level 5 with three entries,
 * index 4 becomes 2.
 */
#include "game/arena/BotsDifficulty.h"

#include <algorithm>

#include "game/core/profile/PlayerData.h"

namespace ow::game {

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
int BotsDifficulty::GetClampedIndex(int index, int length) { return std::clamp(index, 0, std::max(length - 1, 0)); }

// Without player data this counts as level 1, index 0.
int BotsDifficulty::Index() const { return (playerData ? playerData->CurrentWin : 1) - 1; }

float BotsDifficulty::GetBotsActivationTime() const {
  if (botsActivationTimeByPlayerWins.empty()) return 0;
  int i = GetClampedIndex(Index(), static_cast<int>(botsActivationTimeByPlayerWins.size()));
  return botsActivationTimeByPlayerWins[static_cast<size_t>(i)];
}

bool BotsDifficulty::GetUseBotsBoostersOnStart() const {
  if (botsUseBoostersOnStart.empty()) return false;
  int i = GetClampedIndex(Index(), static_cast<int>(botsUseBoostersOnStart.size()));
  return botsUseBoostersOnStart[static_cast<size_t>(i)];
}

}  // namespace ow::game
