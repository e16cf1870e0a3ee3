/*
 * Lays children out in a row or column with one code path, where Along and Across pick x or y.
 * Rebuild measures the whole block through ContentSize, takes its start along the axis from
 * BlockOffset, then steps child by child. Across the axis each child is aligned on its own, so
 * mixed sizes line up by edge or centre.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace ow {

namespace {
// Returns a reference, so callers can assign through it as well as read.
float& Along(Vector2& v, bool horizontal) { return horizontal ? v.x : v.y; }
float& Across(Vector2& v, bool horizontal) { return horizontal ? v.y : v.x; }
}  // namespace

Vector2 LinearLayoutGroup::ContentSize() const {
  std::vector<RectTransform*> children;
  ActiveChildren(children);
  Vector2 size{0, 0};
  for (const RectTransform* child : children) {
    Vector2 childSize = child->Size();
    Along(size, _horizontal) += Along(childSize, _horizontal);
    Across(size, _horizontal) = std::max(Across(size, _horizontal), Across(childSize, _horizontal));
  }
  // There is one gap fewer than children; without the empty check the unsigned count minus one
  // would wrap to a huge number.
  if (!children.empty()) Along(size, _horizontal) += spacing * static_cast<float>(children.size() - 1);
  if (ExpandsAcross()) {
    Vector2 inner = InnerSize();
    Across(size, _horizontal) = Across(inner, _horizontal);
  }
  return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void LinearLayoutGroup::Rebuild() {
  ActiveChildren(_children);
  const Vector2 content = ContentSize();
  const Vector2 block{content.x - padding.left - padding.right, content.y - padding.top - padding.bottom};
  Vector2 start = BlockOffset(block);
  // The alignment's row (for a horizontal group) or column (for a vertical one) as 0, 0.5, 1.
  const int alignment = static_cast<int>(childAlignment);
  // Alignment 5 gives 5 / 3 = 1, so 0.5, in a horizontal group, and 5 % 3 = 2, so 1, in a vertical
  // one.
  const float share = static_cast<float>(_horizontal ? alignment / 3 : alignment % 3) * 0.5f;
  Vector2 inner = InnerSize();
  const float innerAcross = Across(inner, _horizontal);
  const float acrossStart = _horizontal ? padding.top : padding.left;
  float along = Along(start, _horizontal);
  for (RectTransform* child : _children) {
    Vector2 size = child->Size();
    if (ExpandsAcross()) Across(size, _horizontal) = innerAcross;
    Vector2 topLeft{0, 0};
    Along(topLeft, _horizontal) = along;
    // With 100 across, a child of 40 and a share of 0.5, the child starts 30 in from the padding.
    // An expanded child leaves nothing over and starts at the padding.
    Across(topLeft, _horizontal) = acrossStart + (innerAcross - Across(size, _horizontal)) * share;
    Place(*child, topLeft, size);
    along += Along(size, _horizontal) + spacing;
  }
}

void LinearLayoutGroup::AppendSettings(std::vector<float>& out) const {
  out.insert(out.end(), {spacing, ExpandsAcross() ? 1.0f : 0.0f});
}

}  // namespace ow
