#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class GameObject;
class Image;
class Text;
}  // namespace ow

namespace ow::game {

class CoinsEffect;
class PickaxesDB;
class PlayerData;
class PlayerDataUI;

// The dialog for a newly reached pickaxe: shows it with its discovery reward, and pays
// the reward and marks the pickaxe revealed when closed, so it is shown once. A pickaxe
// with no reward never opens it (and stays unrevealed).
class NewPickaxeDialog final : public Component {
 public:
  static constexpr int COINS_FLOWN = 10;

  Text* rewardLabel = nullptr;
  Image* weaponIcon = nullptr;
  PickaxesDB* db = nullptr;          // null: the shared catalogue
  PlayerData* playerData = nullptr;  // null: the shared profile
  GameObject* congratsFx = nullptr;
  // Optional: coins fly from the reward to the counter when it is paid.
  Ref<CoinsEffect> coinsEffect;
  Ref<PlayerDataUI> coinCounter;

  void Show(int weaponId);
  void OnCloseButtonClick();

  int Reward() const { return _reward; }
  int WeaponId() const { return _weaponId; }

 private:
  PlayerData& Profile() const;

  int _reward = 0;
  int _weaponId = 0;
};

}  // namespace ow::game
