#include "game/services/AdsManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/DataFile.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/DateTimeUtils.h"
#include "game/core/profile/PlayerData.h"
#include "game/services/StandInAdNetwork.h"

namespace ow::game {

namespace {
// Without an engine there is no frame count; -1 tells UpdateNetwork not to wait for a later frame.
std::int64_t CurrentFrame() { return Engine::Exists() ? Time::FrameCount() : -1; }

constexpr DataRule RULES[] = {
    {.field = "adsCooldown", .type = DataType::Int, .min = 0, .max = 86400, .defaultValue = 30},
    {.field = "rvClickCooldown", .type = DataType::Number, .min = 0, .max = 3600, .defaultValue = 3},
    {.field = "skinsShopCoinsReward", .type = DataType::Int, .min = 0, .max = 1e7, .defaultValue = 150},
    {.field = "undoReward", .type = DataType::Int, .min = 0, .max = 1e7, .defaultValue = 10},
    {.field = "extraFlaskReward", .type = DataType::Int, .min = 0, .max = 1e7, .defaultValue = 3},
    {.field = "minInterWin", .type = DataType::Int, .min = 0, .max = 1e7, .defaultValue = 20},
    {.field = "standInCountdownSeconds",
     .type = DataType::Number,
     .min = 0,
     .max = 600,
     .defaultValue = 5,
     .optional = true},
    {.field = "standInFailRewarded", .type = DataType::Bool, .defaultValue = 0, .optional = true},
};
}  // namespace

std::span<const DataRule> AdsManager::SettingsRules() { return RULES; }

// The network reports outcomes through the reference it gets here, so it is tied to this one
// manager object.
AdsManager::AdsManager() : _network(std::make_unique<StandInAdNetwork>(*this)) {}

AdsManager::~AdsManager() {
  // An ad still on screen when the manager goes must not leave the game paused.
  GamePause(false);
}

void AdsManager::LoadSettings(const std::string& fileName) { LoadSettingsFrom(DataFile::Open(fileName, RULES)); }

void AdsManager::LoadSettingsFrom(const DataFile& file) {
  // Set even when the file did not load, so AdsManagerMono::Start does not try again in every
  // scene.
  _settingsLoaded = true;
  if (!file.IsLoaded()) return;
  adsCooldown = file.Int("adsCooldown");
  rvClickCooldown = file.Float("rvClickCooldown");
  skinsShopCoinsReward = file.Int("skinsShopCoinsReward");
  undoReward = file.Int("undoReward");
  extraFlaskReward = file.Int("extraFlaskReward");
  minInterWin = file.Int("minInterWin");
  // Read even without the stand-in, so the data check sees every field.
  float countdownSeconds = file.Float("standInCountdownSeconds");
  bool failRewarded = file.Bool("standInFailRewarded");
  if (auto* standIn = dynamic_cast<StandInAdNetwork*>(_network.get())) {
    if (file.Has("standInCountdownSeconds")) standIn->countdownSeconds = countdownSeconds;
    if (file.Has("standInFailRewarded")) standIn->failRewarded = failRewarded;
  }
}

void AdsManager::Initialize() {
  _isBusy = false;
  _rvLockTime = 0;
  Log::Info("ADS_MANAGER: Initialize start");
  // Starts the wait at once, so the first interstitial also has to sit out adsCooldown.
  StartBlockingTimer();
}

void AdsManager::ShowRewarded() {
  if (_rvLockTime <= 0) {
    // Locked before the network is called, so an outcome that clears the lock is not overwritten
    // afterwards.
    _rvLockTime = rvClickCooldown;
    // A video still on screen (the lock ran out before it was closed) answers this
    // request as well; the newest handler hears its outcome.
    if (!_network->IsShowingRewarded()) _network->ShowRewarded(CurrentAdPlacement);
    return;
  }
  // Locked: nothing is shown. A video on screen answers this request; otherwise the
  // request is refused on the next frame.
  if (_network->IsShowingRewarded()) return;
  ++_refusedRequests;
  // Several refusals share one frame number, the latest, and so wait for the frame after the last
  // of them.
  _refusedFrame = CurrentFrame();
}

void AdsManager::UpdateTimer() {
  // The lock is the player's time between two presses: an advertisement holding the
  // game at time scale 0 does not stop it.
  if (_rvLockTime > 0) _rvLockTime -= _pausedByAds ? Time::UnscaledDeltaTime() : Time::DeltaTime();
}

void AdsManager::UpdateNetwork(float unscaledDeltaTime) {
  // Runs first, so the loop below sees whether a video is still showing after this frame's work.
  _network->Update(unscaledDeltaTime);
  std::int64_t frame = CurrentFrame();
  // A request refused in frame 120 is skipped if this runs in frame 120 and answered in 121,
  // giving the screen time to mark itself busy first.
  bool later = frame < 0 || frame > _refusedFrame;
  while (_refusedRequests > 0 && later && !_network->IsShowingRewarded()) {
    // Taken off the count before the handler runs, because the handler may itself make a new
    // request.
    --_refusedRequests;
    OnRewardedError();
  }
}

// Only a reward frees the lock early and restarts the interstitial wait; a close or an error
// leaves both as they are.
void AdsManager::OnRewardedReward() {
  _rvLockTime = 0;
  StartBlockingTimer();
  RaiseFinished(true);
}

// If the network reports a close after a reward, this does nothing as long as the handler has
// reset RewardedAdsDidFinish by then.
void AdsManager::OnRewardedClose() { RaiseFinished(false); }

void AdsManager::OnRewardedError() { RaiseFinished(false); }

void AdsManager::OnSkipRewarded() {
  if (!RewardedAdsSkipped) return;
  // Runs from a copy, so the handler may replace or clear the member while it executes.
  auto handler = RewardedAdsSkipped;
  handler();
}

void AdsManager::OnInterstitialShown() { StartBlockingTimer(); }

void AdsManager::OnInterstitialClosed() {
  if (!OnInterstitialClose) return;
  auto handler = OnInterstitialClose;
  handler();
}

void AdsManager::TryToShowInterstitial(bool tutorialRunning) {
  // A player of the genre quits over forced ads in the first minutes.
  if (tutorialRunning || IsInterBlockedByLevel() || IsInterBlockedByTimer()) return;
  _network->ShowInterstitial();
}

void AdsManager::GamePause(bool value) {
  if (value == _pausedByAds) return;
  _pausedByAds = value;
  if (value) {
    _soundPausedBeforeAd = AudioListener::IsPaused();
    AudioListener::SetPause(true);
    if (Engine::Exists()) {
      _timeScaleBeforeAd = Time::TimeScale();
      Time::SetTimeScale(0);
    }
    return;
  }
  AudioListener::SetPause(_soundPausedBeforeAd);
  if (Engine::Exists()) Time::SetTimeScale(_timeScaleBeforeAd);
}

void AdsManager::OnAppFocus(bool focus) {
  if (!focus || DataAssets::Get<AdsManager>().IsPausedByAds()) return;
  AudioListener::SetPause(false);
  if (Engine::Exists()) Time::SetTimeScale(1);
}

void AdsManager::SetNetwork(std::unique_ptr<IAdNetwork> network) {
  _network = network ? std::move(network) : std::make_unique<StandInAdNetwork>(*this);
}

void AdsManager::SetTimeSource(std::function<std::int64_t()> currentTimeInMillisUtc) {
  _timeSource = std::move(currentTimeInMillisUtc);
}

bool AdsManager::IsInterBlockedByTimer() const {
  // Zero means no blocking event has been recorded yet, so nothing has to be waited for.
  if (_lastInterSeconds < 1) return false;
  auto elapsed = static_cast<std::int32_t>(NowSeconds() - _lastInterSeconds);
  // With adsCooldown at 30 and the last event at second 1000, second 1029 is still blocked and
  // 1030 is free. A cooldown of 0 does not block.
  return elapsed < adsCooldown;
}

bool AdsManager::IsInterBlockedByLevel() const {
  const PlayerData& profile = playerData ? *playerData : DataAssets::Get<PlayerData>();
  return profile.CurrentWin < minInterWin;
}

void AdsManager::StartBlockingTimer() { _lastInterSeconds = NowSeconds(); }

std::int64_t AdsManager::NowSeconds() const {
  return (_timeSource ? _timeSource() : DateTimeUtils::CurrentTimeInMillisUTC()) / 1000;
}

void AdsManager::RaiseFinished(bool earned) {
  if (!RewardedAdsDidFinish) return;
  // A copy, because the handler normally clears RewardedAdsDidFinish while it runs.
  auto handler = RewardedAdsDidFinish;
  handler(earned);
}

}  // namespace ow::game
