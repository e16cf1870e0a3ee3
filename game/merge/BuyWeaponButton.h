#pragma once

#include <array>

#include "engine/core/Component.h"

namespace ow {
class GameObject;
class Image;
class Text;
}  // namespace ow

namespace ow::game {

class MergeArt;
class PickaxesDB;

// The lobby's buy button: the offer's price and pickaxe, usable or not as the lobby says.
class BuyWeaponButton final : public Component {
 public:
  static constexpr const char* PRICE_FORMAT = "<sprite name=\"coin_o\">{0}";

  Text* priceLabel = nullptr;
  Image* weaponIcon = nullptr;
  std::array<GameObject*, 2> states{};  // 0: can be used, 1: cannot
  // Handed over by the lobby's builder.
  const PickaxesDB* pickaxesDB = nullptr;
  MergeArt* art = nullptr;  // icons

  // A price of 0 keeps the label as it was.
  void Init(int price, int numberId);
  void UpdateState(bool canBuyNumber);
};

}  // namespace ow::game
