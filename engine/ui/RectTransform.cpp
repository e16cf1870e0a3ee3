/*
 * Works out a rect's size and place from its anchors, pivot and size delta, asking the parent
 * afresh on each call. What is stored for the position is the transform's local position; the
 * anchored position is that minus the anchor reference. Changing anchors, pivot or size moves
 * references, for this rect or those below, so the setters make such changes inside
 * KeepAnchoredPositions. World coordinates are treated as screen pixels.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UICanvas.h"

namespace ow {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  return object->AddComponent<RectTransform>();
}

// With no parent, or one that has neither a rect nor a canvas, the frame is an empty size around a
// centred pivot. A canvas also counts as centred.
void RectTransform::ParentFrame(const Transform* parent, Vector2& size, Vector2& pivot) {
  size = Vector2::Zero();
  pivot = {0.5f, 0.5f};
  if (!parent) return;
  const GameObject& object = parent->GetGameObject();
  if (auto* rect = object.GetComponent<RectTransform>()) {
    size = rect->Size();
    pivot = rect->Pivot();
  } else if (auto* canvas = object.GetComponent<UICanvas>()) {
    size = canvas->Size();
  }
}

// The point that anchored positions are measured from, relative to the parent's pivot. For a 200
// by 100 parent with a centred pivot, both anchors at {0, 1} give {-100, 50}, its top-left corner.
Vector2 RectTransform::AnchorReference() const {
  Vector2 parentSize, parentPivot;
  ParentFrame(GetTransform().Parent(), parentSize, parentPivot);
  Vector2 parentMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
  Vector2 f{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
            _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
  return {parentMin.x + parentSize.x * f.x, parentMin.y + parentSize.y * f.y};
}

// Anchors from 0.25 to 0.75 in a parent 200 wide, with a delta of 10, give 110. With equal anchors
// the delta is the whole size. The parent's size is computed the same way, so the cost grows with
// nesting depth.
Vector2 RectTransform::Size() const {
  Vector2 parentSize, parentPivot;
  ParentFrame(GetTransform().Parent(), parentSize, parentPivot);
  return {parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
          parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

Vector2 RectTransform::AnchoredPosition() const { return GetTransform().LocalPosition().XY() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Transform& t = GetTransform();
  Vector2 p = AnchorReference() + v;
  // Depth is kept, as anchoring covers x and y only.
  t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
}

// Records anchored positions for the whole subtree, as a new size here can shift references
// further down. It also descends through objects without a rect; `include` concerns `t` alone.
void RectTransform::Collect(Transform& t, bool include, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  if (include)
    if (auto* rect = t.GetGameObject().GetComponent<RectTransform>()) out.emplace_back(rect, rect->AnchoredPosition());
  for (Transform* child : t.Children()) Collect(*child, true, out);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  KeepAnchoredPositions(GetTransform(), true, [&] { _anchorMin = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
  KeepAnchoredPositions(GetTransform(), true, [&] { _anchorMax = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  KeepAnchoredPositions(GetTransform(), true, [&] {
    _anchorMin = min;
    _anchorMax = max;
  });
}

void RectTransform::SetPivot(Vector2 v) {
  KeepAnchoredPositions(GetTransform(), true, [&] { _pivot = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
  KeepAnchoredPositions(GetTransform(), true, [&] { _sizeDelta = v; });
}

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Vector2{_sizeDelta.x * (1 - _pivot.x), _sizeDelta.y * (1 - _pivot.y)};
}

// Moves the lower-left corner and leaves the upper-right where it is. With delta 100, a centred
// pivot and position 0, the left offset is -50; setting -30 makes the delta 80 and the position
// 10, so the right offset stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - OffsetMin();
  Vector2 position = AnchoredPosition();
  SetSizeDelta(_sizeDelta - offset);
  SetAnchoredPosition(position + Vector2{offset.x * (1 - _pivot.x), offset.y * (1 - _pivot.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - OffsetMax();
  // Read before resizing, so the new position builds on the old one.
  Vector2 position = AnchoredPosition();
  SetSizeDelta(_sizeDelta + offset);
  // The pivot moves by its share of the growth, which holds the lower-left corner still.
  SetAnchoredPosition(position + Vector2{offset.x * _pivot.x, offset.y * _pivot.y});
}

void RectTransform::Stretch() {
  // Passes false because this rect's own position is reset just below.
  KeepAnchoredPositions(GetTransform(), false, [&] {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
  });
  SetAnchoredPosition({0, 0});
}

// The pivot is the local origin: size 100 by 40 with pivot {0.5, 0} gives {-50, 0, 100, 40}.
Rect RectTransform::LocalRect() const {
  Vector2 size = Size();
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// Corners run lower-left, upper-left, upper-right, lower-right.
void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Rect r = LocalRect();
  const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
  corners[0] = m.MultiplyPoint3x4({r.x, r.y, 0});
  corners[1] = m.MultiplyPoint3x4({r.x, r.y + r.height, 0});
  corners[2] = m.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0});
  corners[3] = m.MultiplyPoint3x4({r.x + r.width, r.y, 0});
}

Rect RectTransform::ScreenRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  // All four corners are compared, since rotation or a negative scale can make any of them the
  // extreme.
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x);
    maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y);
    maxY = std::max(maxY, c[i].y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect RectTransform::CanvasRect() const {
  UICanvas* canvas = Canvas();
  Rect screen = ScreenRect();
  // Without a usable scale the result stays in screen pixels. Otherwise, with scale 2 and origin x
  // 20, screen x 100 becomes 40.
  if (!canvas || canvas->ScaleFactor() <= 0) return screen;
  float s = canvas->ScaleFactor();
  Vector2 origin = canvas->ScreenOrigin();
  return {(screen.x - origin.x) / s, (screen.y - origin.y) / s, screen.width / s, screen.height / s};
}

bool RectTransform::ScreenToLocal(Vector2 screen, Vector2& local) const {
  Vector3 scale = GetTransform().LossyScale();
  // A flattened axis can't be inverted, so `local` is left untouched and the caller must check the
  // result.
  if (std::fabs(scale.x) < Mathf::EPSILON || std::fabs(scale.y) < Mathf::EPSILON) return false;
  local = GetTransform().InverseTransformPoint({screen.x, screen.y, GetTransform().Position().z}).XY();
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local;
  if (!ScreenToLocal(screen, local)) return false;
  Rect r = LocalRect();
  // Edges count as inside, so a point on the border of two touching rects hits both.
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

UICanvas* RectTransform::Canvas() const { return GetGameObject().GetComponentInParent<UICanvas>(); }

}  // namespace ow
