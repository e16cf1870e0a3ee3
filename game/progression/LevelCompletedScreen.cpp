#include "game/progression/LevelCompletedScreen.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/profile/PlayerData.h"
#include "game/level/DigLevelController.h"
#include "game/level/LevelProgressUI.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/Localize.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/SceneFaderUI.h"
#include "game/ui/SmoothValueLabel.h"

namespace ow::game {

namespace {

void SetActive(const Ref<GameObject>& object, bool value) {
  if (GameObject* o = object.Get()) o->SetActive(value);
}

}  // namespace

AdsManager& LevelCompletedScreen::Ads() const {
  assert(adsManager && "the screen's builder hands it the ads manager");
  return *adsManager;
}

void LevelCompletedScreen::Init() {
  SingleScreen::Init();
  if (LevelProgressUI* progress = levelProgressUI.Get()) {
    if (RectTransform* fill = progress->fillImage.Get(); fill && _fullFillWidth < 0) _fullFillWidth = fill->Size().x;
  }
}

void LevelCompletedScreen::Show() {
  SingleScreen::Show();
  InitData();
}

void LevelCompletedScreen::InitData() {
  PlayerData& profile = Profile();
  DigLevelController* level = gameController.Get();
  if (!level) {
    Log::Error("LevelCompletedScreen: no level controller, nothing to book");
  } else if (!level->IsGameComplete()) {
    // Opened by hand (a developer's --screen) while no level has ended: a plain loss look
    // with nothing earned, and nothing booked.
    Log::Info("LevelCompletedScreen: the level has not ended, nothing to book");
    level = nullptr;
  }

  if (level) {
    profile.AddTotalCoinsGainedEvents();
    AnalyticsManager::SendBlocksReward();
  }
  if (PlayerDataUI* counter = playerDataUI.Get()) counter->ShowCurrencies();
  const int earned = level ? profile.Coins - level->GetPlayerStartCoins() : 0;
  if (SmoothValueLabel* counting = coinsCounter.Get()) {
    counting->SetFormatString(COINS_FORMAT);
    counting->smoothTime = COUNT_SECONDS;
    counting->SetValue(0, false);
    counting->SetValue(static_cast<float>(earned), earned > 0);
  } else if (Text* label = coinsLabel.Get()) {
    label->SetText(Format(COINS_FORMAT, earned));
  }
  FlyEarnedCoins(earned);

  SetActive(levelCompletedUI, false);
  SetActive(noAmmoUI, false);
  SetActive(continueButton, false);
  SetActive(reviveRoot, false);

  if (level && level->IsWin()) {
    AnalyticsManager::OnLevelComplete();
    SetActive(levelCompletedUI, true);
    // The screen can show again within one scene (the manager's history); the level is
    // passed once.
    if (!_winBooked) {
      _winBooked = true;
      profile.OnWin();
    }
  } else {
    if (level) AnalyticsManager::OnLevelFailed();
    SetActive(noAmmoUI, true);
    if (Text* title = lossTitleLabel.Get()) {
      const bool left = level && level->IsLeft();
      const char* key = left ? "result_gave_up" : "result_lose";
      // The label keeps the key, so a change of language shows the same result.
      if (auto* localize = title->GetGameObject().GetComponent<Localize>()) localize->key = key;
      LocalizationManager::SetLabelText(title, key);
    }
    if (level) profile.OnLose();
    if (LevelProgressUI* progress = levelProgressUI.Get()) {
      RectTransform* fill = progress->fillImage.Get();
      if (fill && _fullFillWidth >= 0) {
        Vector2 size = fill->SizeDelta();
        size.x += _fullFillWidth - fill->Size().x;
        fill->SetSizeDelta(size);
      }
      progress->Init(profile.CurrentWin);
      progress->UpdateProgress(level ? level->CurrentPercent() : 1);
    }
    // One revive per level.
    if (level && !level->IsReviveUsed()) SetActive(reviveRoot, true);
  }
  SetActive(continueButton, true);
  profile.SaveData();
}

void LevelCompletedScreen::FlyEarnedCoins(int earned) {
  PlayerDataUI* counter = playerDataUI.Get();
  CoinsEffect* fly = coinsEffect.Get();
  Text* from = coinsLabel.Get();
  if (earned <= 0 || !counter || !fly || !from || !counter->GetCoinIcon()) return;
  if (SmoothValueLabel* balance = counter->coinsLabel.Get()) {
    balance->SetValue(static_cast<float>(Profile().Coins - earned), false);
    balance->SetValue(static_cast<float>(Profile().Coins), true);
  }
  // From the coin after the amount to the coin before the balance (both labels are
  // centred), so the coins sweep across rather than rise straight up.
  Vector3 start = from->GetTransform().Position();
  Vector3 target = counter->GetCoinIcon()->Position();
  if (RectTransform* rect = from->GetRectTransform()) {
    const Rect box = rect->ScreenRect();
    start = {box.Center().x + box.width * 0.22f, box.Center().y, 0};
  }
  if (auto* rect = counter->GetCoinIcon()->GetGameObject().GetComponent<RectTransform>()) {
    const Rect box = rect->ScreenRect();
    target = {box.Center().x - box.width * 0.2f, box.Center().y, 0};
  }
  fly->ShowEffect(start, target, std::min(earned, MAX_FLYING_COINS));
  counter->BounceCoins(true);
}

void LevelCompletedScreen::OnNextLevelClick() {
  if (IsBusy()) return;
  SetBusy(true);
  if (SceneFaderUI* fader = sceneFaderUI.Get())
    fader->Appear();
  else
    Log::Error("LevelCompletedScreen: no scene fader, the lobby is not reloaded");
  Profile().SaveData();
}

void LevelCompletedScreen::OnReviveButtonClick() {
  AdsManager& ads = Ads();
  if (IsBusy() || !ads.IsRewardedAdsAvailable()) return;
  ads.CurrentAdPlacement = AdPlacement::revive;
  // The answer comes on a later frame; a reload in between leaves nobody to tell.
  ads.RewardedAdsDidFinish = [self = Ref<LevelCompletedScreen>(this), &ads](bool result) {
    if (LevelCompletedScreen* screen = self.Get())
      screen->OnRVDidFinish(result);
    else
      ads.RewardedAdsDidFinish = nullptr;
  };
  SetBusy(true);
  ads.ShowRewarded();
}

void LevelCompletedScreen::OnRVDidFinish(bool result) {
  SetBusy(false);
  // The manager runs a copy of the handler, so clearing it here is safe.
  Ads().RewardedAdsDidFinish = nullptr;
  if (!result) return;
  if (DigLevelController* level = gameController.Get()) level->Revive();
}

}  // namespace ow::game
