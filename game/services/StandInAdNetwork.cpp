#include "game/services/StandInAdNetwork.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/services/AdsManager.h"
#include "game/services/StandInAdOverlay.h"

namespace ow::game {

namespace {
// Outcomes wait for a later frame than the request's, so a screen never hears its answer
// from inside its own click handler. Without an engine the next Update counts as later.
std::int64_t CurrentFrame() { return Engine::Exists() ? Time::FrameCount() : -1; }
}  // namespace

StandInAdNetwork::~StandInAdNetwork() { RemoveOverlay(); }

bool StandInAdNetwork::UseOverlay() const {
  if (!Engine::Exists()) return false;
  return showOverlay.value_or(!Application::IsHeadless());
}

void StandInAdNetwork::Begin(Showing what) {
  _showing = what;
  _elapsed = 0;
  _shownFrame = CurrentFrame();
  bool overlay = !_willFail && UseOverlay();
  _waitForPlayer = overlay || !autoClose;
  if (overlay) _overlay = StandInAdOverlay::Create(*this, what == Showing::Rewarded);
  // The level behind an advertisement the player has to close must not go on digging.
  if (_waitForPlayer) _manager.GamePause(true);
}

void StandInAdNetwork::ShowRewarded(AdPlacement placement) {
  if (_showing == Showing::Rewarded) return;  // the video on screen answers this request too
  // The video takes the interstitial's place: its panel goes, and its closed notification
  // follows on the next update, outside the caller's request.
  if (_showing == Showing::Interstitial) {
    RemoveOverlay();
    _interstitialClosePending = true;
  }
  _placement = placement;
  _willFail = failRewarded;
  if (!_willFail) ++_rewardedShown;
  Begin(Showing::Rewarded);
}

void StandInAdNetwork::ShowInterstitial() {
  if (_showing != Showing::None) return;
  _willFail = false;
  ++_interstitialsShown;
  Begin(Showing::Interstitial);
  _manager.OnInterstitialShown();
}

void StandInAdNetwork::Update(float unscaledDeltaTime) {
  if (_interstitialClosePending) {
    _interstitialClosePending = false;
    _manager.OnInterstitialClosed();
  }
  if (_showing == Showing::None) return;
  std::int64_t frame = CurrentFrame();
  if (frame >= 0 && frame <= _shownFrame) return;
  _elapsed += std::max(unscaledDeltaTime, 0.0f);
  if (_willFail || !_waitForPlayer) Finish();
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
  RemoveOverlay();
  _manager.GamePause(false);
  if (was == Showing::Interstitial) {
    _manager.OnInterstitialClosed();
    return;
  }
  if (_willFail) {
    _manager.OnRewardedError();
  } else if (!_waitForPlayer || _elapsed >= countdownSeconds) {
    _manager.OnRewardedReward();
  } else {
    _manager.OnSkipRewarded();
    _manager.OnRewardedClose();
  }
}

void StandInAdNetwork::RemoveOverlay() {
  if (GameObject* overlay = _overlay.Get()) Destroy(overlay);
  _overlay.Reset();
}

}  // namespace ow::game
