#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/catalogue/SkillType.h"

namespace ow {
class GameObject;
class Text;
class Transform;
}  // namespace ow

namespace ow::game {

class PlayerUpgradesUI;

// One skill's row on the upgrades screen: the price of the next level, the value now and
// after the upgrade, or the maximum look when no further level can be bought.
class PlayerUpgradeButton final : public Component {
 public:
  static constexpr const char* PRICE_FORMAT = "<sprite name=\"coin_o\">{0}";
  static constexpr const char* PERCENT_FORMAT = "{0}%";
  // The offline income is a tenth of a coin per second, shown with one decimal.
  static constexpr const char* COINS_FORMAT = "{0:f1}<sprite name=\"coin_o\">";

  Text* priceLabel = nullptr;
  Text* levelLabel = nullptr;
  Text* vFromLabel = nullptr;
  Text* vToLabel = nullptr;
  GameObject* maxLabel = nullptr;
  GameObject* upgradeRoot = nullptr;
  std::array<GameObject*, 2> states{};  // 0: affordable, 1: not affordable
  SkillType skillType = SkillType::LuckyPickaxe;
  Transform* celebrationPoint = nullptr;  // where a purchase celebrates; null: the row

  void SetOwner(PlayerUpgradesUI* value);
  void Init(int price, int currentValue, int nextValue, bool isMaxLevel);
  void UpdateState(bool canBuyUpgrade);
  void OnButtonClick();

  // The value texts as the labels show them.
  static std::string ValueText(SkillType skillType, int value);

 private:
  Ref<PlayerUpgradesUI> _owner;
};

}  // namespace ow::game
