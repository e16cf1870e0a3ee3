#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace ow::game {

// A scroll view that moves one steady step per mouse-wheel notch, whatever the size of
// the wheel's delta, and reads the wheel itself so it scrolls under the pointer only
// through its own path.
class MouseScrollRect : public ScrollRect {
 public:
  static constexpr const char* MOUSE_SCROLL_WHEEL_AXIS = "Mouse ScrollWheel";

  bool swallowMouseWheelScrolls = true;
  bool isMouseOver = true;

  void Start() override;
  void Update(float dt) override;
  void OnScroll(PointerEventData& data) override;

 private:
  PointerEventData _data;
};

}  // namespace ow::game
