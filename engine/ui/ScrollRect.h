#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace ow {

class RectTransform;

// A scroll view: `content` (a child of `viewport`) moves inside the viewport, which
// clips it (a RectMask2D is added to the viewport at Awake if it has none). Dragging
// moves the content with the pointer; each wheel notch moves it a steady
// `scrollSensitivity` canvas units. The content stays clamped so no gap opens at either
// end; content smaller than the viewport stays at its pivot's side (top for pivot y 1).
// Without a viewport the scroll view's own rect is the viewport. With `inertia` the
// content glides on after a drag at the speed it was flung, slowing by
// `decelerationRate` per second (the fraction of speed kept), and stops at either end.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool vertical = true;
  bool horizontal = false;
  float scrollSensitivity = 40;  // canvas units per wheel notch
  bool inertia = true;
  float decelerationRate = 0.135f;
  static constexpr float STOP_SPEED = 1;  // canvas units per second

  Vector2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = {}; }

  // 0 at the bottom end, 1 at the top end (1 when there is nothing to scroll).
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  // Clamps the content into place now (after content was resized, for instance).
  void ClampContent();

  void Awake() override;
  void Update(float dt) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  // Wheel handling; a derived scroll view may filter the events and call this.
  void OnScroll(PointerEventData& data) override;

 protected:
  RectTransform* ViewRect() const;
  // Moves the content to `position` (anchored), clamped.
  void SetContentPosition(Vector2 position);

 private:
  // How far the content must move (in viewport units) to be back in bounds if placed at
  // `position`.
  Vector2 ClampOffset(Vector2 position) const;
  bool ContentBounds(Vector2 position, Rect& bounds, Rect& view) const;

  Vector2 _dragStartLocal;
  Vector2 _contentStart;
  bool _dragging = false;
  Vector2 _velocity;
  Vector2 _lastPosition;
};

}  // namespace ow
