#include "game/services/AdsManager.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/services/ServiceSettings.h"
#include "game/services/StandInAdNetwork.h"

namespace ow::game {

bool AdsManager::_pausedByAds = false;

namespace {
// Seconds from 0001-01-01 to 1970-01-01, the offset between the game's UTC clock and
// the system's.
constexpr std::int64_t UNIX_EPOCH_SECONDS_FROM_YEAR_ONE = 62135596800;

std::int64_t SystemMillisUtc() {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() +
         UNIX_EPOCH_SECONDS_FROM_YEAR_ONE * 1000;
}

std::int64_t CurrentFrame() { return Engine::Exists() ? Time::FrameCount() : -1; }
}  // namespace

AdsManager::AdsManager() : _network(std::make_unique<StandInAdNetwork>(*this)) {}

AdsManager::~AdsManager() = default;

void AdsManager::LoadSettings(const std::string& fileName) {
  _settingsLoaded = true;
  std::optional<nlohmann::json> data = ServiceSettings::Load(fileName);
  if (!data) return;
  ServiceSettings::Read(*data, fileName, "adsCooldown", adsCooldown);
  ServiceSettings::Read(*data, fileName, "rvClickCooldown", rvClickCooldown);
  ServiceSettings::Read(*data, fileName, "skinsShopCoinsReward", skinsShopCoinsReward);
  ServiceSettings::Read(*data, fileName, "undoReward", undoReward);
  ServiceSettings::Read(*data, fileName, "extraFlaskReward", extraFlaskReward);
  ServiceSettings::Read(*data, fileName, "minInterWin", minInterWin);
  if (auto* standIn = dynamic_cast<StandInAdNetwork*>(_network.get())) {
    ServiceSettings::Read(*data, fileName, "standInCountdownSeconds", standIn->countdownSeconds);
    ServiceSettings::Read(*data, fileName, "standInFailRewarded", standIn->failRewarded);
  }
}

void AdsManager::Initialize() {
  _isBusy = false;
  _rvLockTime = 0;
  Log::Info("ADS_MANAGER: Initialize start");
  StartBlockingTimer();
}

void AdsManager::ShowRewarded() {
  if (_rvLockTime <= 0) {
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
  _refusedFrame = CurrentFrame();
}

void AdsManager::UpdateTimer() {
  if (_rvLockTime > 0) _rvLockTime -= Time::DeltaTime();
}

void AdsManager::UpdateNetwork(float unscaledDeltaTime) {
  _network->Update(unscaledDeltaTime);
  std::int64_t frame = CurrentFrame();
  bool later = frame < 0 || frame > _refusedFrame;
  while (_refusedRequests > 0 && later && !_network->IsShowingRewarded()) {
    --_refusedRequests;
    OnRewardedError();
  }
}

void AdsManager::OnRewardedReward() {
  _rvLockTime = 0;
  StartBlockingTimer();
  RaiseFinished(true);
}

void AdsManager::OnRewardedClose() { RaiseFinished(false); }

void AdsManager::OnRewardedError() { RaiseFinished(false); }

void AdsManager::OnSkipRewarded() {
  if (!RewardedAdsSkipped) return;
  auto handler = RewardedAdsSkipped;
  handler();
}

void AdsManager::OnInterstitialShown() { StartBlockingTimer(); }

void AdsManager::OnInterstitialClosed() {
  if (!OnInterstitialClose) return;
  auto handler = OnInterstitialClose;
  handler();
}

void AdsManager::TryToShowInterstitial() {
  if (IsInterBlockedByTimer()) return;
  _network->ShowInterstitial();
}

void AdsManager::GamePause(bool /*value*/) {}

void AdsManager::OnAppFocus(bool focus) {
  if (!focus || _pausedByAds || !Engine::Exists()) return;
  // The engine has no paused audio listener yet, so only the time scale needs restoring.
  Time::SetTimeScale(1);
}

void AdsManager::SetNetwork(std::unique_ptr<IAdNetwork> network) {
  _network = network ? std::move(network) : std::make_unique<StandInAdNetwork>(*this);
}

void AdsManager::SetTimeSource(std::function<std::int64_t()> currentTimeInMillisUtc) {
  _timeSource = std::move(currentTimeInMillisUtc);
}

bool AdsManager::IsInterBlockedByTimer() const {
  if (_lastInterSeconds < 1) return false;
  auto elapsed = static_cast<std::int32_t>(NowSeconds() - _lastInterSeconds);
  return elapsed < adsCooldown;
}

void AdsManager::StartBlockingTimer() { _lastInterSeconds = NowSeconds(); }

std::int64_t AdsManager::NowSeconds() const { return (_timeSource ? _timeSource() : SystemMillisUtc()) / 1000; }

void AdsManager::RaiseFinished(bool earned) {
  if (!RewardedAdsDidFinish) return;
  // A copy, because the handler normally clears RewardedAdsDidFinish while it runs.
  auto handler = RewardedAdsDidFinish;
  handler(earned);
}

}  // namespace ow::game
