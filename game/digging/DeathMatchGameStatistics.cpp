/*
 * Pays whole coins for a destroyed brick and carries the fraction: at 2.5 each, two bricks pay 2,
 * then 3.
 */
#include "game/digging/DeathMatchGameStatistics.h"

#include <cmath>

namespace ow::game {

void DeathMatchGameStatistics::OnBrickDestroyed() {
  ++bricksDestroyed;
  float whole = std::floor(coinsPerBrick);
  _coinFraction += coinsPerBrick - whole;
  coinsEarned += static_cast<int>(whole);
  if (_coinFraction >= 1) {
    ++coinsEarned;
    _coinFraction -= 1;
  }
}

}  // namespace ow::game
