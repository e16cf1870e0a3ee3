#pragma once

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class GameContext;
class PlayerUpgradesUI;

// Builds the skill upgrades screen under a canvas: a panel with five rows in skill order
// (icon with the value now, name, what the skill does, value now → next and the price
// button, or the maximum plate), a coin counter, a celebration and a close button.
// Object names are stable, for scripts; <Skill> is LuckyPickaxe, Crit, GoldRush,
// LuckyMerge or CoinsMiner:
// PlayerUpgradesScreen, UpgradeRow_<Skill>, UpgradeButton_<Skill> (the price button),
// UpgradeOn_<Skill> / UpgradeOff_<Skill> (its affordable and not affordable looks),
// UpgradePrice_<Skill>, UpgradeValue_<Skill>, UpgradeFrom_<Skill>, UpgradeTo_<Skill>,
// UpgradeMax_<Skill>, UpgradesCongratsFx, UpgradesCoinCounter, UpgradesCoins,
// UpgradesCloseButton.
class PlayerUpgradesScreen {
 public:
  static PlayerUpgradesUI* Build(Transform& canvas, GameContext& context);
  // The red mark for the lobby's upgrades button, built hidden under `button`.
  static GameObject* BuildMark(Transform& button);
  static const char* SkillName(int skillIndex);
};

}  // namespace ow::game
