#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/services/IAdNetwork.h"

namespace ow::game {

class AdsManager;

// Takes the place of an advertising network, which this game does not have. Every
// rewarded request gets exactly one answer on a later frame: an error when failRewarded
// is set (so screens' failure paths can be tried), else the reward. In a window it shows
// a full-screen stand-in advertisement with a countdown and waits for its close button
// (Close()): after countdownSeconds that pays the reward, before then it counts as
// skipped and closed. Headless it answers on the next frame. While it waits for the
// player, the ads manager holds the game paused.
class StandInAdNetwork final : public IAdNetwork {
 public:
  explicit StandInAdNetwork(AdsManager& manager) : _manager(manager) {}
  ~StandInAdNetwork() override;

  float countdownSeconds = 5;
  bool failRewarded = false;
  // Headless: answer on the next frame instead of waiting for Close().
  bool autoClose = true;
  // Whether the on-screen advertisement is shown (and the player closes it). Empty: in a
  // window, not headless.
  std::optional<bool> showOverlay;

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
  // The on-screen advertisement, while there is one.
  GameObject* Overlay() const { return _overlay.Get(); }

 private:
  enum class Showing { None, Rewarded, Interstitial };

  bool UseOverlay() const;
  void Begin(Showing what);
  void Finish();
  void RemoveOverlay();

  AdsManager& _manager;
  Showing _showing = Showing::None;
  AdPlacement _placement = AdPlacement::none;
  bool _willFail = false;
  bool _waitForPlayer = false;
  bool _interstitialClosePending = false;
  float _elapsed = 0;
  std::int64_t _shownFrame = 0;
  int _rewardedShown = 0;
  int _interstitialsShown = 0;
  Ref<GameObject> _overlay;
};

}  // namespace ow::game
