#include "game/services/StandInAdNetwork.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/services/AdsManager.h"

namespace ow::game {

namespace {
// Outcomes wait for a later frame than the request's, so a screen never hears its answer
// from inside its own click handler. Without an engine the next Update counts as later.
std::int64_t CurrentFrame() { return Engine::Exists() ? Time::FrameCount() : -1; }
}  // namespace

void StandInAdNetwork::ShowRewarded(AdPlacement placement) {
  if (_showing == Showing::Rewarded) return;  // the video on screen answers this request too
  _showing = Showing::Rewarded;
  _placement = placement;
  _willFail = failRewarded;
  _elapsed = 0;
  _shownFrame = CurrentFrame();
  if (!_willFail) ++_rewardedShown;
}

void StandInAdNetwork::ShowInterstitial() {
  if (_showing != Showing::None) return;
  _showing = Showing::Interstitial;
  _elapsed = 0;
  _shownFrame = CurrentFrame();
  ++_interstitialsShown;
  _manager.OnInterstitialShown();
}

void StandInAdNetwork::Update(float unscaledDeltaTime) {
  if (_showing == Showing::None) return;
  std::int64_t frame = CurrentFrame();
  if (frame >= 0 && frame <= _shownFrame) return;
  _elapsed += std::max(unscaledDeltaTime, 0.0f);
  if (_willFail || autoClose) Finish();
}

void StandInAdNetwork::Close() {
  if (_showing == Showing::None) return;
  Finish();
}

float StandInAdNetwork::RemainingCountdown() const {
  if (_showing == Showing::None) return 0;
  return std::max(countdownSeconds - _elapsed, 0.0f);
}

void StandInAdNetwork::Finish() {
  Showing was = _showing;
  _showing = Showing::None;
  if (was == Showing::Interstitial) {
    _manager.OnInterstitialClosed();
    return;
  }
  if (_willFail) {
    _manager.OnRewardedError();
  } else if (autoClose || _elapsed >= countdownSeconds) {
    _manager.OnRewardedReward();
  } else {
    _manager.OnSkipRewarded();
    _manager.OnRewardedClose();
  }
}

}  // namespace ow::game
