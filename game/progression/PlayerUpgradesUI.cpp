#include "game/progression/PlayerUpgradesUI.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/profile/SkillEffects.h"
#include "game/feedback/SoundManager.h"
#include "game/offline/PlayerOfflineCoins.h"
#include "game/progression/PlayerUpgradeButton.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/ScreenNavigator.h"

namespace ow::game {

const PlayerSkillsData& PlayerUpgradesUI::Skills() const {
  assert(skillsData && "the screen's builder hands it the skill tables");
  return *skillsData;
}

int PlayerUpgradesUI::LevelOf(int skillIndex) const { return SkillEffects::LevelOf(Profile(), skillIndex); }

int PlayerUpgradesUI::NextPrice(const std::vector<int>& prices, int level) {
  // A stored level below 0 (a damaged save) has nothing to buy either: only the screen
  // raises levels, one at a time from 0.
  if (level < 0 || static_cast<size_t>(level) + 1 >= prices.size()) return 0;
  return std::max(0, prices[static_cast<size_t>(level) + 1]);
}

void PlayerUpgradesUI::Show() {
  SingleScreen::Show();
  for (PlayerUpgradeButton* button : buttons)
    if (button) button->SetOwner(this);
  if (playerDataUI) playerDataUI->ShowCurrencies();
  UpdateButtons();
  if (congratsFx) congratsFx->SetActive(false);
}

void PlayerUpgradesUI::UpdateButtons() {
  const PlayerSkillsData& skills = Skills();
  const int coins = Profile().Coins;
  for (size_t i = 0; i < buttons.size(); ++i) {
    PlayerUpgradeButton* button = buttons[i];
    if (!button) continue;
    const int level = LevelOf(static_cast<int>(i));
    const int price = NextPrice(skills.GetPrices(), level);
    const auto type = static_cast<SkillType>(i);
    // The level after the int maximum lies past every table: its value is 0.
    const int next = level < std::numeric_limits<int>::max() ? skills.GetValueByType(type, level + 1) : 0;
    button->Init(price, skills.GetValueByType(type, level), next, price == 0);
    // A maxed skill shows the price plate nowhere, so its state only matters for looks.
    button->UpdateState(price > 0 && coins >= price);
  }
}

bool PlayerUpgradesUI::CanBuyAnyUpgrade() const {
  const std::vector<int>& prices = Skills().GetPrices();
  const int coins = Profile().Coins;
  const size_t count = Profile().Upgrades.size();
  for (size_t i = 0; i < count; ++i) {
    const int price = NextPrice(prices, LevelOf(static_cast<int>(i)));
    if (price > 0 && coins >= price) return true;
  }
  return false;
}

void PlayerUpgradesUI::UpdateMark() {
  if (GameObject* mark = alarmMark.Get()) mark->SetActive(CanBuyAnyUpgrade());
}

void PlayerUpgradesUI::OnUpgradeButtonClick(SkillType skillType) {
  PlayerData& profile = Profile();
  const int index = static_cast<int>(skillType);
  const int price = NextPrice(Skills().GetPrices(), LevelOf(index));
  // A maxed skill, a free entry in the table (shown as the maximum) or too few coins:
  // the buttons already show why, so nothing happens.
  if (price <= 0 || profile.Coins < price) return;
  profile.SpendCoins(price, true);
  profile.UpgradeSkill(index, true);
  UpdateButtons();
  UpdateMark();
  if (congratsFx) {
    congratsFx->SetActive(false);
    if (static_cast<size_t>(index) < buttons.size() && buttons[static_cast<size_t>(index)]) {
      const PlayerUpgradeButton& bought = *buttons[static_cast<size_t>(index)];
      const Transform& at = bought.celebrationPoint ? *bought.celebrationPoint : bought.GetTransform();
      congratsFx->GetTransform().SetPosition(at.Position());
    }
    congratsFx->SetActive(true);
  }
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlaySoundAtPosition(GetTransform().Position(), SoundEffectType::character_upgrade, false);
  // The new rate applies to the pending time at once.
  if (skillType == SkillType::CoinsMiner && playerOfflineCoins) playerOfflineCoins->UpdateRewardPerSecond();
}

void PlayerUpgradesUI::OnCloseButtonClick() {
  if (messages) messages->OnSingleScreenBackButtonClick();
}

}  // namespace ow::game
