#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/catalogue/SkillType.h"
#include "game/ui/SingleScreen.h"

namespace ow::game {

class PlayerDataUI;
class PlayerOfflineCoins;
class PlayerSkillsData;
class PlayerUpgradeButton;
class ScreenNavigator;

// The skill upgrades screen: one button per skill (button i shows skill index i) that
// buys the next level for coins. Raising a skill from level L costs the price table's
// entry L + 1, the same for every skill; a skill is at its maximum when that entry is
// past the table's end or 0. It also keeps the mark on the lobby's upgrades button,
// visible while some upgrade is affordable. Everything is read from the profile and the
// skill tables on each refresh.
class PlayerUpgradesUI final : public SingleScreen {
 public:
  std::vector<PlayerUpgradeButton*> buttons;
  // Handed over by its builder.
  const PlayerSkillsData* skillsData = nullptr;
  ScreenNavigator* messages = nullptr;  // the close button goes back through it
  Ref<GameObject> alarmMark;            // on the lobby's upgrades button
  GameObject* congratsFx = nullptr;
  PlayerDataUI* playerDataUI = nullptr;              // the screen's coin counter
  PlayerOfflineCoins* playerOfflineCoins = nullptr;  // re-rated by an offline income level

  ScreenType GetScreenType() const override { return ScreenType::PlayerUpgrades; }
  void Show() override;
  void UpdateButtons();
  void UpdateMark();
  void OnUpgradeButtonClick(SkillType skillType);
  void OnCloseButtonClick();

  // The price of raising a skill from `level`: 0 when it is at its maximum.
  static int NextPrice(const std::vector<int>& prices, int level);
  // Whether some skill's next level is affordable with the profile's coins.
  bool CanBuyAnyUpgrade() const;

 private:
  const PlayerSkillsData& Skills() const;
  int LevelOf(int skillIndex) const;
};

}  // namespace ow::game
