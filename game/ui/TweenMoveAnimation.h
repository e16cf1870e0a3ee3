#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace ow::game {

// Moves the local position from startPos to targetPos once the object starts. It does
// not restart on a later enable: disabling kills the tween where it stands.
class TweenMoveAnimation final : public Component {
 public:
  Vector3 startPos{1, 1, 1};
  Vector3 targetPos{1, 1, 1};
  float duration = 1;
  Ease easeType = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  bool animateOnStart = true;
  int loops = -1;

  void StartAnimation();

  void Start() override;
  void OnDisable() override;
};

}  // namespace ow::game
