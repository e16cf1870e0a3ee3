#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace ow {

class UICanvas;

// The rectangle of a UI object, laid out in its parent's rectangle:
//  - anchorMin / anchorMax: corners of the anchor box, as fractions of the parent rect;
//  - pivot: the point of this rect (fractions of its size) that it is placed and scaled by;
//  - sizeDelta: the size minus the anchor box's size (the size itself when the anchors meet);
//  - anchoredPosition: where the pivot sits relative to the anchor reference point (the
//    anchor box at the pivot's fractions).
// The pivot's place is the object's Transform local position, so tweens of the local
// position, scale and rotation move the rect too. Changing anchors, pivot or size keeps
// the anchored positions of this rect and of every rect below it, as does a canvas size
// change. Units are canvas units; the canvas maps them to screen pixels.
// A parent without a RectTransform counts as a rect of zero size, unless it is a canvas.
class RectTransform final : public Component {
 public:
  // A new active object under `parent` carrying a RectTransform.
  static RectTransform* Create(std::string name, Transform* parent);

  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  Vector2 Pivot() const { return _pivot; }
  Vector2 SizeDelta() const { return _sizeDelta; }
  Vector2 AnchoredPosition() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  // Edges relative to the anchor box: lower-left and upper-right corner offsets.
  Vector2 OffsetMin() const { return AnchoredPosition() - Vector2{_sizeDelta.x * _pivot.x, _sizeDelta.y * _pivot.y}; }
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Fills the parent: anchors 0..1, no offsets.
  void Stretch();

  Vector2 Size() const;
  // This rect in its own local space (the pivot at 0, 0).
  Rect LocalRect() const;
  // Screen pixels (origin bottom left): lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector3 corners[4]) const;
  // The screen-pixel box around the four corners.
  Rect ScreenRect() const;
  // The box in canvas units from the canvas's lower-left corner.
  Rect CanvasRect() const;
  // A screen point in this rect's local space; false when the rect is degenerate.
  bool ScreenToLocal(Vector2 screen, Vector2& local) const;
  bool ContainsScreenPoint(Vector2 screen) const;
  // The canvas above this rect (or on its object), or null.
  UICanvas* Canvas() const;

  // Watches the object's transform, so the UI sees it move (Engine::WatchedVersion).
  void Awake() override { GetTransform().SetWatched(true); }

  // Size and pivot of the rect that a child of `parent` is laid out in.
  static void ParentFrame(const Transform* parent, Vector2& size, Vector2& pivot);
  // Runs `change` keeping the anchored positions of every rect in `root`'s subtree.
  template <typename F>
  static void KeepAnchoredPositions(Transform& root, bool includeRoot, F&& change);

 private:
  Vector2 AnchorReference() const;
  static void Collect(Transform& t, bool include, std::vector<std::pair<RectTransform*, Vector2>>& out);

  Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
};

template <typename F>
void RectTransform::KeepAnchoredPositions(Transform& root, bool includeRoot, F&& change) {
  std::vector<std::pair<RectTransform*, Vector2>> saved;
  Collect(root, includeRoot, saved);
  change();
  for (auto& [rect, position] : saved) rect->SetAnchoredPosition(position);
}

}  // namespace ow
