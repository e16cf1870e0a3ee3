#include "game/ui/MouseScrollRect.h"

#include <limits>

#include "engine/input/Input.h"

namespace ow::game {

void MouseScrollRect::Start() { _data = PointerEventData{}; }

void MouseScrollRect::Update(float dt) {
  ScrollRect::Update(dt);
  if (!isMouseOver) return;
  const float axis = Input::GetAxis(MOUSE_SCROLL_WHEEL_AXIS);
  if (axis == 0) return;
  _data.scrollDelta = {0, axis};
  swallowMouseWheelScrolls = false;
  OnScroll(_data);
  swallowMouseWheelScrolls = true;
}

void MouseScrollRect::OnScroll(PointerEventData& data) {
  if (Input::GetAxis(MOUSE_SCROLL_WHEEL_AXIS) != 0 && swallowMouseWheelScrolls) return;
  constexpr float EPSILON = std::numeric_limits<float>::denorm_min();
  // The scroll view moves scrollSensitivity units per notch of delta, so one notch is
  // the steady step.
  if (data.scrollDelta.y < -EPSILON) {
    data.scrollDelta = {0, -1};
  } else if (data.scrollDelta.y > EPSILON) {
    data.scrollDelta = {0, 1};
  }
  ScrollRect::OnScroll(data);
}

}  // namespace ow::game
