#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/feedback/CoinsEffect.h"
#include "game/level/DigLevelController.h"
#include "game/level/LevelProgressUI.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/SceneFaderUI.h"
#include "game/ui/SingleScreen.h"
#include "game/ui/SmoothValueLabel.h"

namespace ow::game {

class AdsManager;

// The results screen a level ends on. Showing it books the level into the profile (a
// win moves on to the next level at once, a loss keeps the level), shows the coins the
// level earned and saves; continue fades out and reloads the main scene. After a loss
// with the revive still unused it offers the pickaxes back for a rewarded video.
class LevelCompletedScreen final : public SingleScreen {
 public:
  static constexpr const char* COINS_FORMAT = "+{0}<sprite name=\"coin_o\">";
  static constexpr int MAX_FLYING_COINS = 12;
  static constexpr float COUNT_SECONDS = 0.8f;

  Ref<DigLevelController> gameController;
  Ref<PlayerDataUI> playerDataUI;
  Ref<GameObject> levelCompletedUI;
  Ref<GameObject> noAmmoUI;
  Ref<GameObject> continueButton;
  Ref<GameObject> reviveRoot;
  Ref<LevelProgressUI> levelProgressUI;
  Ref<Text> coinsLabel;
  // Optional, on the coins label: counts the amount up from 0 over COUNT_SECONDS each time
  // the screen shows; without it the amount shows at once.
  Ref<SmoothValueLabel> coinsCounter;
  // Optional: the loss panel's title, "result_lose", or "result_gave_up" when the player
  // left the level.
  Ref<Text> lossTitleLabel;
  Ref<SceneFaderUI> sceneFaderUI;
  AdsManager* adsManager = nullptr;  // handed over by its builder
  // Optional: coins fly from the earned amount to the counter, which counts up to the
  // balance from what it was when the level began.
  Ref<CoinsEffect> coinsEffect;

  ScreenType GetScreenType() const override { return ScreenType::LevelCompleted; }
  void Init() override;
  void Show() override;
  bool OnBackKey() override { return true; }  // the level is booked: only continue goes on
  void InitData();
  void OnNextLevelClick();
  void OnReviveButtonClick();
  void OnRVDidFinish(bool result);

  // Whether this scene has already moved the profile on to the next level.
  bool WinBooked() const { return _winBooked; }

 private:
  AdsManager& Ads() const;
  void FlyEarnedCoins(int earned);

  bool _winBooked = false;
  // The progress bar's full width, kept from Init: the bar reads its full width from the
  // fill, so a second loss in one level (after a revive) would start from a shorter bar.
  float _fullFillWidth = -1;
};

}  // namespace ow::game
