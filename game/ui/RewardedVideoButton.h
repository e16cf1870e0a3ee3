#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/AdPlacement.h"

namespace ow::game {

class AdsManager;
class SingleScreen;
class TimerBehaviour;

// A "watch a video" button: the normal look while the ads manager allows a rewarded
// video, else the disabled look, checked again every `updateStatePeriod` seconds until
// it does. RequestVideo runs the rewarded protocol for the screen that holds the
// button; the answer reaches the screen only while it is still alive (a scene reload
// in between drops it).
class RewardedVideoButton : public Component {
 public:
  AdsManager* adsManager = nullptr;  // null: the shared one
  Ref<GameObject> normalButton;
  Ref<GameObject> disabledButton;
  float updateStatePeriod = 1;
  Ref<TimerBehaviour> timerBehaviour;  // null: one is added to this object at the first need
  Ref<GameObject> noAdsLabel;          // optional
  Ref<SingleScreen> screen;            // the screen whose busy flag guards the request
  std::function<void()> OnNoAdsClickCallback;
  std::function<void(bool)> OnStateUpdateCallback;

  void UpdateState();
  void OnNoAdsClick();
  // Asks for a video at `placement`; `onReward` runs only when it was watched to the end
  // and the screen is still there. False when the screen is busy or no video may be shown.
  bool RequestVideo(AdPlacement placement, std::function<void()> onReward);

  void OnEnable() override;
  void OnDisable() override;

 private:
  AdsManager& Ads() const;
  TimerBehaviour& Timer();
};

}  // namespace ow::game
