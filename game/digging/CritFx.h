#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace ow {
class CanvasGroup;
}

namespace ow::game {

// The pop-up of a critical-hit label: it rises by `deltaY`, grows from nothing and fades
// out, each time it is enabled. The three tweens are made once and replayed.
class CritFx final : public Component {
 public:
  float deltaY = 50;
  CanvasGroup* canvas = nullptr;

  void OnEnable() override;
  void OnDestroy() override;

 private:
  Tween _yTween;
  Tween _scaleTween;
  Tween _fadeTween;
};

}  // namespace ow::game
