#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace ow {
class Text;
class Transform;
}  // namespace ow

namespace ow::game {

class AdsManager;
class CoinsEffect;
class PlayerData;
class PlayerDataUI;
class PlayerOfflineCoins;
class TimerBehaviour;

// The dialog over the lobby that pays the offline pot: collect it, or double it after a
// rewarded video. While open it follows the pot; collecting freezes the shown amount,
// pays it and restarts the pot in one commit, flies coins to the dialog's coin counter
// and closes claimRewardTime seconds later. Taps are ignored while it is busy (a video on
// its way or a collection closing).
class OfflineCoinsDialog final : public Component {
 public:
  static constexpr const char* REWARD_FORMAT = "+{0}<sprite name=\"coin_o\">";
  static constexpr const char* DESCRIPTION_KEY = "mining_description";
  static constexpr const char* MULTIPLY_KEY = "claim_multiplied";
  static constexpr int MULTIPLIER = 2;
  static constexpr int COINS_FLOWN = 10;
  static constexpr float PUNCH = 0.15f;
  static constexpr float PUNCH_TIME = 0.25f;

  // Handed over by its builder.
  PlayerData* playerData = nullptr;
  PlayerOfflineCoins* offlineCoins = nullptr;
  Text* coinsValue = nullptr;     // the pot
  Text* title = nullptr;          // the rate and the cap
  Text* multiplyLabel = nullptr;  // "Claim ×2" on the video button
  Ref<PlayerDataUI> playerDataUI;
  float claimRewardTime = 1;
  TimerBehaviour* hideTimer = nullptr;
  Ref<CoinsEffect> coinsEffect;
  Transform* coinsFxSource = nullptr;
  AdsManager* adsManager = nullptr;

  void Show();
  void UpdateReward();
  void OnClaimButtonClick();
  void OnMultiplyRewardButtonClick();
  void RewardedAdsDidFinish(bool success);
  void DelayedClose();
  void OnCloseButtonClick();

  int Reward() const { return _reward; }
  bool IsBusy() const { return _isBusy; }
  bool IsClaiming() const { return _claimingReward; }

  void FixedUpdate(float dt) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  PlayerOfflineCoins& Coins() const;
  void ShowReward();
  void Claim();

  int _reward = 0;
  bool _isBusy = false;
  bool _claimingReward = false;
  Tween _punch;
};

}  // namespace ow::game
