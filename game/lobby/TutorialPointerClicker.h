#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace ow {
class Transform;
}

namespace ow::game {

// The tapping hand: presses down and springs back, then rests a moment, over and over.
// The caller puts the hint's object on the button to tap.
class TutorialPointerClicker final : public Component {
 public:
  static constexpr float PRESS_SCALE = 0.75f;
  static constexpr float STEP_SECONDS = 0.5f;

  Transform* fingerT = nullptr;

  void Show(bool value);
  const Sequence& Animation() const { return _s; }

  void OnDisable() override;

 private:
  Sequence _s;
};

}  // namespace ow::game
