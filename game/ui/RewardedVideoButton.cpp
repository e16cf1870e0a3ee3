/*
 * Shows whether a rewarded video can be watched and asks for one. UpdateState picks the look and,
 * while no video is available, sets a timer that calls it again; disabling the button stops this
 * polling and enabling it checks afresh. RequestVideo marks the screen busy, leaves a one-time
 * handler with the ads manager and only then starts the video; the handler frees the screen before
 * it runs the reward.
 */
#include "game/ui/RewardedVideoButton.h"

#include "engine/core/GameObject.h"
#include "game/context/DataAssets.h"
#include "game/core/events/TimerBehaviour.h"
#include "game/services/AdsManager.h"
#include "game/ui/SingleScreen.h"

namespace ow::game {

AdsManager& RewardedVideoButton::Ads() const { return adsManager ? *adsManager : DataAssets::Get<AdsManager>(); }

TimerBehaviour& RewardedVideoButton::Timer() {
  if (!timerBehaviour) {
    auto* timer = GetGameObject().AddComponent<TimerBehaviour>();
    timer->SetEnabled(false);
    timerBehaviour = timer;
  }
  return *timerBehaviour;
}

void RewardedVideoButton::OnEnable() {
  if (GameObject* label = noAdsLabel.Get()) label->SetActive(false);
  UpdateState();
}

void RewardedVideoButton::OnDisable() {
  if (TimerBehaviour* timer = timerBehaviour.Get()) timer->StopTimer();
}

void RewardedVideoButton::UpdateState() {
  const bool available = Ads().IsRewardedAdsAvailable();
  if (GameObject* look = normalButton.Get()) look->SetActive(available);
  if (GameObject* look = disabledButton.Get()) look->SetActive(!available);
  if (!available) Timer().StartTimer(updateStatePeriod, [this] { UpdateState(); });
  if (OnStateUpdateCallback) OnStateUpdateCallback(available);
}

void RewardedVideoButton::OnNoAdsClick() {
  if (GameObject* label = noAdsLabel.Get()) {
    // Switched off first so that a label already showing is activated anew on a repeated click.
    label->SetActive(false);
    label->SetActive(true);
  }
  if (OnNoAdsClickCallback) OnNoAdsClickCallback();
}

bool RewardedVideoButton::RequestVideo(AdPlacement placement, std::function<void()> onReward) {
  AdsManager& ads = Ads();
  SingleScreen* owner = screen.Get();
  if ((owner && owner->IsBusy()) || !ads.IsRewardedAdsAvailable()) return false;
  if (owner) owner->SetBusy(true);
  ads.CurrentAdPlacement = placement;
  Ref<SingleScreen> held(owner);
  // The handler finds no screen in two cases, and this flag tells them apart: a screen destroyed
  // meanwhile drops the answer, while a button that never had one still gives the reward.
  const bool hadScreen = owner != nullptr;
  AdsManager* answering = &ads;
  // The manager runs a copy of its handler, so clearing it here is safe.
  ads.RewardedAdsDidFinish = [held, hadScreen, answering, onReward = std::move(onReward)](bool earned) {
    answering->RewardedAdsDidFinish = nullptr;
    SingleScreen* alive = held.Get();
    if (hadScreen && !alive) return;
    if (alive) alive->SetBusy(false);
    if (earned && onReward) onReward();
  };
  ads.ShowRewarded();
  UpdateState();
  return true;
}

}  // namespace ow::game
