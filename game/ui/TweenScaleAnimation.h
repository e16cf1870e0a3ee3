#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace ow::game {

// Scales the object locally from startScale to targetScale, at start and/or on every
// enable; a restart completes the running tween first, disabling kills it.
class TweenScaleAnimation final : public Component {
 public:
  Vector3 startScale{1, 1, 1};
  Vector3 targetScale{1, 1, 1};
  float duration = 1;
  Ease easeType = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  bool animateOnStart = true;
  bool animateOnEnable = false;
  int loops = -1;

  void StartAnimation();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ow::game
