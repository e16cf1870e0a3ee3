#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace ow {
class RectTransform;
class Transform;
}  // namespace ow

namespace ow::game {

// The dragging hand: a hand that presses at one world point, slides to another and
// lets go, over and over, drawing a trail behind it. Sits on the hint's object under a
// canvas (world positions there are screen pixels); the hand and the trail are its
// children.
class TutorialPointer final : public Component {
 public:
  static constexpr float PRESS_SCALE = 0.9f;
  static constexpr float PRESS_SECONDS = 0.25f;
  static constexpr float MOVE_SECONDS = 0.75f;

  Transform* fingerT = nullptr;
  RectTransform* line = nullptr;

  // Shows the hint from `startPosition` to `targetPosition` (world points, seen through
  // the main camera), or hides it.
  void Show(bool value, Vector3 startPosition, Vector3 targetPosition);
  const Sequence& Animation() const { return _s; }

  void OnDisable() override;

 private:
  Sequence _s;
};

}  // namespace ow::game
