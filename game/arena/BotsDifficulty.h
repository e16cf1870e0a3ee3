#pragma once

#include <vector>

namespace ow::game {

class PlayerData;

// Bot settings by the player's level number: entry CurrentWin - 1, the last one past
// the end of an array.
class BotsDifficulty {
 public:
  const PlayerData* playerData = nullptr;
  std::vector<float> botsActivationTimeByPlayerWins{2.0f, 1.5f, 1.0f};
  std::vector<bool> botsUseBoostersOnStart{false};

  float GetBotsActivationTime() const;
  bool GetUseBotsBoostersOnStart() const;
  // `index` held within 0..length - 1 (0 for an empty array).
  static int GetClampedIndex(int index, int length);

 private:
  int Index() const;
};

}  // namespace ow::game
