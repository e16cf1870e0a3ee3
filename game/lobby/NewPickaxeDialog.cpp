#include "game/lobby/NewPickaxeDialog.h"

#include <cassert>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/CoinsEffect.h"
#include "game/feedback/SoundManager.h"
#include "game/merge/MergeArt.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/PlayerDataUI.h"

namespace ow::game {
namespace {

constexpr const char* REWARD_FORMAT = "{0}<sprite name=\"coin_o\">";
constexpr const char* REWARD_SOURCE = "new_pickaxe_reward";

}  // namespace

PlayerData& NewPickaxeDialog::Profile() const {
  assert(playerData && "the lobby's builder hands the dialog the profile");
  return *playerData;
}

void NewPickaxeDialog::Show(int weaponId) {
  assert(db && "the lobby's builder hands the dialog the catalogue");
  const PickaxeData data = db->Get(weaponId);
  _reward = data.discoverReward;
  _weaponId = weaponId;
  if (_reward <= 0) return;

  // Not flushed here: the merge that raised the dialog commits it with the board.
  Profile().SetNewWeaponPending(weaponId, false);
  GetGameObject().SetActive(true);
  if (rewardLabel) rewardLabel->SetText(Format(REWARD_FORMAT, _reward));
  if (weaponIcon && art) weaponIcon->sprite = art->Icon(data);
  if (congratsFx) {
    congratsFx->SetActive(false);
    congratsFx->SetActive(true);
  }
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlaySoundAtPosition(GetTransform().Position(), SoundEffectType::character_upgrade, false);
}

void NewPickaxeDialog::ShowPending() {
  PlayerData& profile = Profile();
  const int pending = profile.NewWeaponPending;
  if (pending <= 0 || (GetGameObject().ActiveSelf() && pending == _weaponId)) return;
  if (!profile.IsWeaponRevealed(pending)) Show(pending);
  // Already paid, or no reward left for it in the catalogue: nothing is owed.
  if (!GetGameObject().ActiveSelf()) profile.SetNewWeaponPending(0, true);
}

void NewPickaxeDialog::OnCloseButtonClick() {
  // Paid once per showing: a second close of a dialog already gone pays nothing.
  if (!GetGameObject().ActiveSelf()) return;
  PlayerData& profile = Profile();
  profile.AddCoins(_reward, true);
  profile.AddTotalCoinsGainedEvents();
  AnalyticsManager::SoftGained(REWARD_SOURCE, _reward, profile.TotalCoinsGainedEvents);
  if (profile.NewWeaponPending == _weaponId) profile.SetNewWeaponPending(0, false);
  // One commit for the coins, the mark and the end of the offer.
  profile.SetWeaponRevealed(_weaponId, true);
  CoinsEffect* coins = coinsEffect.Get();
  PlayerDataUI* counter = coinCounter.Get();
  if (coins && counter && counter->GetCoinIcon() && _reward > 0) {
    const Transform& from = rewardLabel ? rewardLabel->GetTransform() : GetTransform();
    coins->ShowEffect(from.Position(), counter->GetCoinIcon()->Position(), COINS_FLOWN);
  }
  GetGameObject().SetActive(false);
}

}  // namespace ow::game
