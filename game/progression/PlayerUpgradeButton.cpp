/*
 * Turns the numbers PlayerUpgradesUI hands over into one row's texts and looks, and sends a click
 * back to that screen with just the skill, so price and level are looked up again there instead of
 * being kept here.
 */
#include "game/progression/PlayerUpgradeButton.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/PlayerUpgradesUI.h"

namespace ow::game {

void PlayerUpgradeButton::SetOwner(PlayerUpgradesUI* value) { _owner = Ref<PlayerUpgradesUI>(value); }

std::string PlayerUpgradeButton::ValueText(SkillType type, int value) {
  // The stored value counts tenths of a coin, so 25 is shown as 2.5; for the other skills the
  // integer is the percentage itself, 25 giving 25%.
  if (type == SkillType::CoinsMiner) return Format(COINS_FORMAT, value * 0.1);
  return Format(PERCENT_FORMAT, value);
}

void PlayerUpgradeButton::Init(int price, int currentValue, int nextValue, bool isMaxLevel) {
  if (priceLabel) priceLabel->SetText(Format(PRICE_FORMAT, price));
  if (maxLabel) maxLabel->SetActive(isMaxLevel);
  if (upgradeRoot) upgradeRoot->SetActive(!isMaxLevel);
  const std::string current = ValueText(skillType, currentValue);
  if (levelLabel) levelLabel->SetText(current);
  if (vFromLabel) vFromLabel->SetText(current);
  if (vToLabel) vToLabel->SetText(ValueText(skillType, nextValue));
}

void PlayerUpgradeButton::UpdateState(bool canBuyUpgrade) {
  if (states[0]) states[0]->SetActive(canBuyUpgrade);
  if (states[1]) states[1]->SetActive(!canBuyUpgrade);
}

void PlayerUpgradeButton::OnButtonClick() {
  if (PlayerUpgradesUI* owner = _owner.Get()) owner->OnUpgradeButtonClick(skillType);
}

}  // namespace ow::game
