#pragma once

#include "engine/core/Component.h"

namespace ow {
class Text;
}  // namespace ow

namespace ow::game {

class OfflineCoinsDialog;
class PlayerData;
class PlayerOfflineCoins;

// The pot on the lobby's offline coins button, read every physics step; a tap opens the
// dialog only while the pot is above 0 (never while the clock stands before the last
// collection, which makes the pot negative).
class OfflineCoinsButton final : public Component {
 public:
  static constexpr const char* VALUE_FORMAT = "{0}<sprite name=\"coin_o\">";

  // Handed over by its builder.
  PlayerData* playerData = nullptr;
  PlayerOfflineCoins* offlineCoins = nullptr;
  OfflineCoinsDialog* coinsDialog = nullptr;
  Text* valueLabel = nullptr;

  void OnButtonClick();
  void UpdateCoinsValueLabel();
  // The pot as last read: -1 before the first physics step.
  int Reward() const { return _reward; }

  void FixedUpdate(float dt) override;

 private:
  int _reward = -1;
};

}  // namespace ow::game
