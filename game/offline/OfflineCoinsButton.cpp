#include "game/offline/OfflineCoinsButton.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/offline/OfflineCoinsDialog.h"
#include "game/offline/PlayerOfflineCoins.h"

namespace ow::game {

void OfflineCoinsButton::FixedUpdate(float /*dt*/) { UpdateCoinsValueLabel(); }

void OfflineCoinsButton::UpdateCoinsValueLabel() {
  if (!offlineCoins) return;
  const int pot = offlineCoins->GetOfflineReward();
  if (pot == _reward) return;
  _reward = pot;
  // A pot below 0 (the clock set back) shows as nothing to collect.
  if (valueLabel) valueLabel->SetText(Format(VALUE_FORMAT, std::max(_reward, 0)));
}

void OfflineCoinsButton::OnButtonClick() {
  if (_reward > 0 && coinsDialog) coinsDialog->Show();
}

}  // namespace ow::game
