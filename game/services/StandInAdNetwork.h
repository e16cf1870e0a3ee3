#pragma once

#include <cstdint>

#include "game/services/IAdNetwork.h"

namespace ow::game {

class AdsManager;

// Takes the place of an advertising network, which this game does not have. Every
// rewarded request gets exactly one answer on a later frame: the reward, or an error when
// failRewarded is set (so screens' failure paths can be tried). With autoClose off the
// "advertisement" stays up until Close(): after countdownSeconds it pays the reward,
// before that it counts as skipped and closed.
class StandInAdNetwork final : public IAdNetwork {
 public:
  explicit StandInAdNetwork(AdsManager& manager) : _manager(manager) {}

  float countdownSeconds = 5;
  bool failRewarded = false;
  // Answer on the next frame instead of waiting for Close(); headless runs keep it on.
  bool autoClose = true;

  void ShowRewarded(AdPlacement placement) override;
  bool IsShowingRewarded() const override { return _showing == Showing::Rewarded; }
  void ShowInterstitial() override;
  void Update(float unscaledDeltaTime) override;

  // The player pressed the advertisement's close button.
  void Close();

  bool IsShowing() const { return _showing != Showing::None; }
  bool IsShowingInterstitial() const { return _showing == Showing::Interstitial; }
  AdPlacement ShownPlacement() const { return _placement; }
  // Seconds left before closing earns the reward; 0 once it does.
  float RemainingCountdown() const;
  int RewardedShownCount() const { return _rewardedShown; }
  int InterstitialShownCount() const { return _interstitialsShown; }

 private:
  enum class Showing { None, Rewarded, Interstitial };

  void Finish();

  AdsManager& _manager;
  Showing _showing = Showing::None;
  AdPlacement _placement = AdPlacement::none;
  bool _willFail = false;
  float _elapsed = 0;
  std::int64_t _shownFrame = 0;
  int _rewardedShown = 0;
  int _interstitialsShown = 0;
};

}  // namespace ow::game
