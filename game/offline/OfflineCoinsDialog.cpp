#include "game/offline/OfflineCoinsDialog.h"

#include <cassert>
#include <cstdint>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/events/TimerBehaviour.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/CoinsEffect.h"
#include "game/localization/LocalizationManager.h"
#include "game/offline/PlayerOfflineCoins.h"
#include "game/services/AdPlacement.h"
#include "game/services/AdsManager.h"
#include "game/ui/PlayerDataUI.h"

namespace ow::game {

PlayerOfflineCoins& OfflineCoinsDialog::Coins() const {
  assert(offlineCoins && "the dialog's builder hands it the offline coins");
  return *offlineCoins;
}

void OfflineCoinsDialog::Show() {
  _isBusy = false;
  _claimingReward = false;
  GetGameObject().SetActive(true);
  if (PlayerDataUI* counter = playerDataUI.Get()) counter->ShowCurrencies();
  if (title) {
    LocalizationManager::UpdateArabic(title);
    title->SetText(
        Format(LocalizationManager::GetText(DESCRIPTION_KEY), Coins().GetRewardPerSecond(), Coins().GetMaxReward()));
  }
  if (multiplyLabel) {
    LocalizationManager::UpdateArabic(multiplyLabel);
    multiplyLabel->SetText(Format(LocalizationManager::GetText(MULTIPLY_KEY), MULTIPLIER));
  }
  // The pot is shown afresh, even when it has not changed since the last showing.
  _reward = Coins().GetOfflineReward();
  ShowReward();
}

void OfflineCoinsDialog::UpdateReward() {
  const int pot = Coins().GetOfflineReward();
  if (pot == _reward) return;
  _reward = pot;
  ShowReward();
}

void OfflineCoinsDialog::ShowReward() {
  if (coinsValue) coinsValue->SetText(Format(REWARD_FORMAT, _reward));
}

void OfflineCoinsDialog::FixedUpdate(float /*dt*/) {
  if (!_claimingReward) UpdateReward();
}

void OfflineCoinsDialog::OnClaimButtonClick() {
  if (_isBusy) return;
  Claim();
}

void OfflineCoinsDialog::Claim() {
  _isBusy = true;
  _claimingReward = true;
  // A pot at or below 0 (the clock set back while the dialog was open) pays nothing and
  // keeps the stored time: collecting it would take coins, or move the time back.
  if (_reward > 0) {
    assert(playerData && "the dialog's builder hands it the profile");
    // Written, not flushed: the new timestamp's flush commits the coins with it, so a
    // kill in between can never pay the same pot twice.
    playerData->AddCoins(_reward, true);
    CoinsEffect* coins = coinsEffect.Get();
    PlayerDataUI* counter = playerDataUI.Get();
    if (coins && counter && counter->GetCoinIcon()) {
      const Transform& from = coinsFxSource ? *coinsFxSource : GetTransform();
      coins->ShowEffect(from.Position(), counter->GetCoinIcon()->Position(), COINS_FLOWN);
    }
    Coins().OnRewardCollected();
  }
  Ref<OfflineCoinsDialog> self(this);
  if (hideTimer)
    hideTimer->StartTimer(claimRewardTime, [self] {
      if (OfflineCoinsDialog* dialog = self.Get()) dialog->DelayedClose();
    });
  else
    DelayedClose();
}

void OfflineCoinsDialog::OnMultiplyRewardButtonClick() {
  assert(adsManager && "the dialog's builder hands it the ads manager");
  AdsManager& ads = *adsManager;
  if (_isBusy || !ads.IsRewardedAdsAvailable()) return;
  _isBusy = true;
  ads.CurrentAdPlacement = AdPlacement::offline_coins_x2;
  // The answer comes on a later frame; a reload in between leaves nobody to tell.
  ads.RewardedAdsDidFinish = [self = Ref<OfflineCoinsDialog>(this), &ads](bool success) {
    if (OfflineCoinsDialog* dialog = self.Get())
      dialog->RewardedAdsDidFinish(success);
    else
      ads.RewardedAdsDidFinish = nullptr;
  };
  ads.ShowRewarded();
}

void OfflineCoinsDialog::RewardedAdsDidFinish(bool success) {
  _isBusy = false;
  if (adsManager) adsManager->RewardedAdsDidFinish = nullptr;
  if (!success) return;
  constexpr int LIMIT = std::numeric_limits<int>::max() / MULTIPLIER;
  _reward = _reward > LIMIT ? std::numeric_limits<int>::max() : _reward * MULTIPLIER;
  ShowReward();
  if (coinsValue) {
    Transform& label = coinsValue->GetTransform();
    _punch.Kill();
    label.SetLocalScale(Vector3::One());
    _punch = Tween::PunchScale(label, {PUNCH, PUNCH, 0}, PUNCH_TIME, 5, 1.0f);
  }
  Claim();
}

void OfflineCoinsDialog::DelayedClose() {
  _isBusy = false;
  GetGameObject().SetActive(false);
}

void OfflineCoinsDialog::OnCloseButtonClick() {
  if (_isBusy) return;
  GetGameObject().SetActive(false);
}

void OfflineCoinsDialog::OnDisable() {
  _punch.Kill();
  _punch = Tween{};
  if (coinsValue) coinsValue->GetTransform().SetLocalScale(Vector3::One());
}

void OfflineCoinsDialog::OnDestroy() { _punch.Kill(); }

}  // namespace ow::game
