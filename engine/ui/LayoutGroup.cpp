/*
 * Decides when a group's children need placing again and gives subclasses the geometry to do it.
 * LateUpdate compares the watched version and the settings, flattened to floats, with those of the
 * last counted build, and rebuilds on any difference. A direct call to Rebuild places the children
 * but leaves that record untouched, so the next LateUpdate may lay them out once more.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRegistry.h"

namespace ow {

void LayoutGroup::Start() { RebuildCounted(); }

void LayoutGroup::LateUpdate(float /*dt*/) {
  ReadSettings(_settings);
  if (_built && Engine::Current().WatchedVersion() == _builtVersion && _settings == _builtSettings) return;
  RebuildCounted();
}

void LayoutGroup::ReadSettings(std::vector<float>& out) const {
  out.assign({padding.left, padding.right, padding.top, padding.bottom, static_cast<float>(childAlignment)});
  AppendSettings(out);
}

void LayoutGroup::RebuildCounted() {
  Rebuild();
  ReadSettings(_builtSettings);
  ++UIRegistry::Get().Counts().layoutRebuilds;
  // Read after placing: what the placing itself moved is already in place.
  _builtVersion = Engine::Current().WatchedVersion();
  _built = true;
}

void LayoutGroup::ActiveChildren(std::vector<RectTransform*>& out) const {
  out.clear();
  const Transform& t = GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    GameObject& child = t.GetChild(i)->GetGameObject();
    if (!child.ActiveSelf()) continue;
    if (auto* rect = child.GetComponent<RectTransform>()) out.push_back(rect);
  }
}

Vector2 LayoutGroup::InnerSize() const {
  auto* rect = GetComponent<RectTransform>();
  const Vector2 size = rect ? rect->Size() : Vector2{};
  return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

// The anchor's number splits into a row (divided by 3) and a column (remainder), each scaled to 0,
// 0.5 or 1. Anchor 5 gives column 1 and row 0.5: with 150 by 60 left over, the block starts 150
// right and 30 down, plus padding. A block larger than the inner size makes the leftover negative
// and sticks out on the side away from the alignment.
Vector2 LayoutGroup::BlockOffset(Vector2 block) const {
  const auto anchor = static_cast<int>(childAlignment);
  const int rowIndex = anchor / 3;  // upper, middle, lower
  const float column = static_cast<float>(anchor % 3) * 0.5f;
  const float row = static_cast<float>(rowIndex) * 0.5f;
  const Vector2 inner = InnerSize();
  return {padding.left + (inner.x - block.x) * column, padding.top + (inner.y - block.y) * row};
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) {
  // Position is set last because changing anchors or size keeps the old anchored position.
  if (child.AnchorMin() != Vector2{0, 1} || child.AnchorMax() != Vector2{0, 1}) child.SetAnchors({0, 1}, {0, 1});
  if (child.SizeDelta() != size) child.SetSizeDelta(size);
  const Vector2 pivot = child.Pivot();
  // Example: top left (10, 20), size (100, 40) and a centred pivot give (60, -40); y is negated
  // since anchored positions grow upward.
  const Vector2 position{topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)};
  if (child.AnchoredPosition() != position) child.SetAnchoredPosition(position);
}

}  // namespace ow
