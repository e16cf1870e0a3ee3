#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/data/DataRule.h"
#include "game/services/AdPlacement.h"
#include "game/services/IAdNetwork.h"

namespace ow {
class DataFile;
}  // namespace ow

namespace ow::game {

class PlayerData;

// The game's single seam to an advertising network: the ad settings, the short lock that
// stops a rewarded button from being pressed twice, the interstitial wait, and the
// callbacks by which a rewarded video's outcome reaches the screen that asked for it.
// A data asset (DataAssets::Get<AdsManager>()); AdsManagerMono starts it and drives its
// per-frame work.
//
// Rewarded protocol of a requesting screen: refuse the click while busy or while
// IsRewardedAdsAvailable() is false; set CurrentAdPlacement; assign its handler to
// RewardedAdsDidFinish (replacing any earlier one); call ShowRewarded() and mark itself
// busy; in the handler clear busy, reset RewardedAdsDidFinish and grant the reward only
// on true. Every ShowRewarded() is answered once, on a later frame, so the handler must
// check that its screen is still alive (hold a Ref, not a raw pointer).
class AdsManager {
 public:
  static constexpr const char* SETTINGS_FILE = "ads_settings.json";

  AdsManager();
  ~AdsManager();
  AdsManager(const AdsManager&) = delete;
  AdsManager& operator=(const AdsManager&) = delete;

  PlayerData* playerData = nullptr;  // the profile; DataAssets' when not set
  int adsCooldown = 30;              // seconds from the last blocking event to the next interstitial
  float rvClickCooldown = 3;         // seconds of the rewarded lock
  int skinsShopCoinsReward = 150;
  int undoReward = 10;
  int extraFlaskReward = 3;
  int minInterWin = 20;  // the first level (CurrentWin) that may show an interstitial

  // One subscriber: the screen whose rewarded video is on its way. True: reward earned.
  std::function<void(bool)> RewardedAdsDidFinish;
  std::function<void()> RewardedAdsSkipped;
  std::function<void()> OnInterstitialClose;

  AdPlacement CurrentAdPlacement = AdPlacement::win;

  // Reads SETTINGS_FILE from the data folder. A field that is missing, mistyped or out of
  // range takes its documented default after an error line naming the file and the field;
  // a file that does not load keeps the current values.
  void LoadSettings(const std::string& fileName = SETTINGS_FILE);
  void LoadSettingsFrom(const DataFile& file);
  // What the settings file may hold (see DataRule).
  static std::span<const DataRule> SettingsRules();
  bool SettingsLoaded() const { return _settingsLoaded; }

  void Initialize();
  bool IsRewardedAdsAvailable() const { return _rvLockTime <= 0; }
  void ShowRewarded();
  // Counts the rewarded lock down by the scaled frame time (unscaled while an
  // advertisement holds the game paused).
  void UpdateTimer();
  // Runs the network's per-frame work and answers refused requests.
  void UpdateNetwork(float unscaledDeltaTime);

  // Outcome entry points for the advertising network (main thread only).
  void OnRewardedReward();
  void OnRewardedClose();
  void OnRewardedError();
  void OnSkipRewarded();
  // The network showed an interstitial: the next one waits adsCooldown seconds again.
  void OnInterstitialShown();
  void OnInterstitialClosed();

  // Shows an interstitial through the network, unless the tutorial is running, the
  // profile's level is below minInterWin or the wait since the last blocking event is
  // still running.
  void TryToShowInterstitial(bool tutorialRunning = false);

  bool IsBusy() const { return _isBusy; }
  int GetSkinsShopCoinsReward() const { return skinsShopCoinsReward; }
  int GetUndoReward() const { return undoReward; }
  int GetExtraFlaskReward() const { return extraFlaskReward; }
  float RewardedLockTime() const { return _rvLockTime; }

  // Holds the game behind an advertisement on screen: time scale 0 and sound paused,
  // both given back as they were when it ends.
  void GamePause(bool value);
  bool IsPausedByAds() const { return _pausedByAds; }
  // Told by the window focus watcher at every focus change. Regaining focus restores
  // time scale 1 and sound, except while an advertisement holds the game paused.
  static void OnAppFocus(bool focus);

  // The network behind the outcome entry points; a StandInAdNetwork unless replaced.
  void SetNetwork(std::unique_ptr<IAdNetwork> network);
  IAdNetwork& Network() { return *_network; }
  // Milliseconds of the current UTC time since 0001-01-01; empty restores
  // DateTimeUtils::CurrentTimeInMillisUTC().
  void SetTimeSource(std::function<std::int64_t()> currentTimeInMillisUtc);

 private:
  bool IsInterBlockedByTimer() const;
  bool IsInterBlockedByLevel() const;
  void StartBlockingTimer();
  std::int64_t NowSeconds() const;
  void RaiseFinished(bool earned);

  bool _isBusy = false;
  std::int64_t _lastInterSeconds = 0;
  float _rvLockTime = 0;
  // Requests made while locked and no video was showing; each gets OnRewardedError
  // on the next frame, so the screen that made it still leaves its busy state.
  int _refusedRequests = 0;
  std::int64_t _refusedFrame = 0;
  bool _settingsLoaded = false;
  std::unique_ptr<IAdNetwork> _network;
  std::function<std::int64_t()> _timeSource;
  bool _pausedByAds = false;
  float _timeScaleBeforeAd = 1;
  bool _soundPausedBeforeAd = false;
};

}  // namespace ow::game
