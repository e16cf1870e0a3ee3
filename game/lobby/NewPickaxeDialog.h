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
class MergeArt;
class PickaxesDB;
class PlayerData;
class PlayerDataUI;

// The dialog for a newly reached pickaxe: shows it with its discovery reward, and pays
// the reward and marks the pickaxe revealed when closed, so it is shown once. A pickaxe
// with no reward never opens it (and stays unrevealed). The offer is kept in the profile
// until it is paid: the board commits it with the merge that reached the pickaxe, and the
// payment, the mark and its end go in one commit, so whenever the game is killed the
// reward is either paid or offered again at the next start.
class NewPickaxeDialog final : public Component {
 public:
  static constexpr int COINS_FLOWN = 10;

  Text* rewardLabel = nullptr;
  Image* weaponIcon = nullptr;
  // Handed over by the lobby's builder.
  const PickaxesDB* db = nullptr;
  PlayerData* playerData = nullptr;
  MergeArt* art = nullptr;  // the icon; null: the icon is left as it is
  GameObject* congratsFx = nullptr;
  // Optional: coins fly from the reward to the counter when it is paid.
  Ref<CoinsEffect> coinsEffect;
  Ref<PlayerDataUI> coinCounter;

  void Show(int weaponId);
  // Offers again a reward that was on screen when the game last ended.
  void ShowPending();
  void OnCloseButtonClick();

  int Reward() const { return _reward; }
  int WeaponId() const { return _weaponId; }

 private:
  PlayerData& Profile() const;

  int _reward = 0;
  int _weaponId = 0;
};

}  // namespace ow::game
