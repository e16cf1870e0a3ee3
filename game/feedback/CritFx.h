#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace ow {
class CanvasGroup;
}

namespace ow::game {

// The pop-up of a critical-hit label: each time it is enabled it rises from `deltaY`
// below its place to `deltaY` above, grows from nothing and fades out. The three tweens
// are made once and replayed. Put it on a child of what the effects manager places.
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
