#pragma once

namespace ow::game {

// What an arena match has broken and earned: bricks (orbs) destroyed, and the coins they
// are worth at `coinsPerBrick` each, the fraction carried over between bricks.
class DeathMatchGameStatistics {
 public:
  float coinsPerBrick = 0.2f;
  int bricksDestroyed = 0;
  int coinsEarned = 0;

  void OnBrickDestroyed();
  void Reset() {
    bricksDestroyed = 0;
    coinsEarned = 0;
    _coinFraction = 0;
  }

 private:
  float _coinFraction = 0;
};

}  // namespace ow::game
