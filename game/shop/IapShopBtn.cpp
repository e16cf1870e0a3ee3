/*
 * Writes a pack's coins and price into its card's labels; a label whose reference yields null is
 * skipped.
 */
#include "game/shop/IapShopBtn.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"

namespace ow::game {

void IapShopBtn::Init(int reward, const std::string& priceString) {
  if (Text* label = rewardLabel.Get()) label->SetText(Format(REWARD_FORMAT, reward));
  if (Text* label = priceLabel.Get()) label->SetText(priceString);
}

}  // namespace ow::game
