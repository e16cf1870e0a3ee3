#pragma once

#include "game/services/AdPlacement.h"

namespace ow::game {

// What the ads manager needs from an advertising network. An implementation answers every
// ShowRewarded with exactly one of the manager's OnRewardedReward, OnRewardedClose or
// OnRewardedError (plus OnSkipRewarded when the video is skipped), always on the main
// thread and never from inside ShowRewarded itself, so the requesting screen has finished
// its own bookkeeping before the answer arrives.
class IAdNetwork {
 public:
  IAdNetwork() = default;
  IAdNetwork(const IAdNetwork&) = delete;
  IAdNetwork& operator=(const IAdNetwork&) = delete;
  virtual ~IAdNetwork() = default;

  virtual void ShowRewarded(AdPlacement placement) = 0;
  // True from ShowRewarded until its answer has been given.
  virtual bool IsShowingRewarded() const = 0;
  // Only called when the interstitial wait has run out.
  virtual void ShowInterstitial() = 0;
  // Called once per frame on the main thread with the unscaled frame time; a network
  // that reports from elsewhere hands its outcomes over here.
  virtual void Update(float /*unscaledDeltaTime*/) {}
};

}  // namespace ow::game
