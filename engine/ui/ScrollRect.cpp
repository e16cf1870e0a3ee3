#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace ow {

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

void ScrollRect::Awake() {
  RectTransform* view = ViewRect();
  if (view && !view->GetComponent<RectMask2D>()) view->GetGameObject().AddComponent<RectMask2D>();
}

bool ScrollRect::ContentBounds(Vector2 position, Rect& bounds, Rect& view) const {
  RectTransform* c = content.Get();
  RectTransform* v = ViewRect();
  if (!c || !v) return false;
  view = v->LocalRect();
  // Content corners in the viewport's space, with the content moved to `position`.
  Vector2 shift = position - c->AnchoredPosition();
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  const Transform* parent = c->GetTransform().Parent();
  Vector3 worldShift =
      parent ? parent->LocalToWorldMatrix().MultiplyVector({shift.x, shift.y, 0}) : Vector3{shift.x, shift.y, 0};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vector3 w : corners) {
    Vector3 l = v->GetTransform().InverseTransformPoint(w + worldShift);
    minX = std::min(minX, l.x);
    maxX = std::max(maxX, l.x);
    minY = std::min(minY, l.y);
    maxY = std::max(maxY, l.y);
  }
  bounds = {minX, minY, maxX - minX, maxY - minY};
  return true;
}

Vector2 ScrollRect::ClampOffset(Vector2 position) const {
  Rect b, view;
  const RectTransform* c = content.Get();
  if (!c || !ContentBounds(position, b, view)) return {};
  Vector2 pivot = c->Pivot();
  Vector2 offset;
  auto axis = [&](float cMin, float cSize, float vMin, float vSize, float p, bool enabled) -> float {
    if (!enabled) return 0;
    float cMax = cMin + cSize, vMax = vMin + vSize;
    if (cSize < vSize) {
      float diff = vSize - cSize;
      cMin -= diff * p;
      cMax += diff * (1 - p);
    }
    if (cMax < vMax) return vMax - cMax;
    if (cMin > vMin) return vMin - cMin;
    return 0;
  };
  offset.x = axis(b.x, b.width, view.x, view.width, pivot.x, horizontal);
  offset.y = axis(b.y, b.height, view.y, view.height, pivot.y, vertical);
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vector2 current = c->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  // The offset is in viewport units; content sits directly in the viewport in the usual
  // setup, where both are the same.
  position += ClampOffset(position);
  c->SetAnchoredPosition(position);
}

void ScrollRect::ClampContent() {
  if (RectTransform* c = content.Get()) SetContentPosition(c->AnchoredPosition());
}

float ScrollRect::VerticalNormalizedPosition() const {
  Rect b, view;
  if (!content || !ContentBounds(content->AnchoredPosition(), b, view)) return 1;
  float range = b.height - view.height;
  if (range <= 0) return 1;
  // At the top end the content's top meets the viewport's top.
  float fromTop = (b.y + b.height) - (view.y + view.height);
  return Mathf::Clamp01(1.0f - fromTop / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  Rect b, view;
  if (!content || !ContentBounds(content->AnchoredPosition(), b, view)) return;
  float range = b.height - view.height;
  if (range <= 0) return;
  float wantedFromTop = (1.0f - Mathf::Clamp01(value)) * range;
  float fromTop = (b.y + b.height) - (view.y + view.height);
  SetContentPosition(content->AnchoredPosition() + Vector2{0, wantedFromTop - fromTop});
}

// Unscaled time, so a list glides at the same pace in a paused game.
void ScrollRect::Update(float /*dt*/) {
  RectTransform* c = content.Get();
  const float dt = Time::UnscaledDeltaTime();
  if (!c || dt <= 0) return;
  const Vector2 position = c->AnchoredPosition();
  if (_dragging) {
    // Smoothed over a few frames, so one uneven frame does not decide the fling.
    _velocity = Vector2::Lerp(_velocity, (position - _lastPosition) / dt, dt * 10);
  } else if (inertia && _velocity.Magnitude() > STOP_SPEED) {
    const Vector2 wanted = position + _velocity * dt;
    SetContentPosition(wanted);
    const Vector2 reached = c->AnchoredPosition();
    // Held back by an end: that axis stops.
    if (std::fabs(reached.x - wanted.x) > 1e-3f) _velocity.x = 0;
    if (std::fabs(reached.y - wanted.y) > 1e-3f) _velocity.y = 0;
    _velocity *= std::pow(Mathf::Clamp01(decelerationRate), dt);
  } else {
    _velocity = {};
  }
  _lastPosition = c->AnchoredPosition();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* view = ViewRect();
  if (!view || !content) return;
  // From the press, so the content stays under the finger across the drag threshold.
  if (!view->ScreenToLocal(data.pressPosition, _dragStartLocal)) return;
  _contentStart = content->AnchoredPosition();
  _lastPosition = _contentStart;
  _velocity = {};
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* view = ViewRect();
  if (!_dragging || !view || !content) return;
  Vector2 local;
  if (!view->ScreenToLocal(data.position, local)) return;
  SetContentPosition(_contentStart + (local - _dragStartLocal));
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!content) return;
  Vector2 delta = data.scrollDelta;
  // Wheel away from the player shows what is above: the content moves down.
  delta.y = -delta.y;
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  SetContentPosition(content->AnchoredPosition() + delta * scrollSensitivity);
}

}  // namespace ow
