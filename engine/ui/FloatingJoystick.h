#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace ow {

class RectTransform;

// An on-screen stick that appears where the pointer goes down inside the joystick's
// area (its own rect, which needs a raycast target such as a clear Image). While held,
// the knob (`handle`, a child of `background`) follows the pointer within `radius`
// canvas units of where the press went down; Horizontal and Vertical are that offset
// over the radius, each in -1..1 (the vector at most 1 long, 0 inside `deadZone`). On
// release the values return to 0, the knob recentres and the background hides.
class FloatingJoystick final : public Component,
                               public IPointerDownHandler,
                               public IPointerUpHandler,
                               public IInitializePotentialDragHandler,
                               public IDragHandler {
 public:
  Ref<RectTransform> background;
  Ref<RectTransform> handle;
  float radius = 100;
  float deadZone = 0;
  bool hideWhenReleased = true;

  float Horizontal() const { return _input.x; }
  float Vertical() const { return _input.y; }
  Vector2 Direction() const { return _input; }
  bool IsHeld() const { return _held; }

  void Start() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Follow(Vector2 screen);
  void ReleaseStick();

  Vector2 _input;
  Vector2 _centre;  // screen pixels, where the press went down
  bool _held = false;
};

}  // namespace ow
