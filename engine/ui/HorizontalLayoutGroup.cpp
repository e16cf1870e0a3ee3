/*
 * Measures a row of children and places them from left to right. The row as a whole is positioned
 * horizontally by BlockOffset, while each child is aligned vertically by itself in the inner
 * height.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace ow {

Vector2 HorizontalLayoutGroup::ContentSize() const {
  std::vector<RectTransform*> children;
  ActiveChildren(children);
  Vector2 size{0, 0};
  for (const RectTransform* child : children) {
    size.x += child->Size().x;
    size.y = std::max(size.y, child->Size().y);
  }
  // Gaps lie between children, so an empty group adds none; the check also keeps the unsigned
  // size() - 1 from wrapping.
  if (!children.empty()) size.x += spacing * static_cast<float>(children.size() - 1);
  if (childForceExpandHeight) size.y = InnerSize().y;
  return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void HorizontalLayoutGroup::Rebuild() {
  ActiveChildren(_children);
  const Vector2 content = ContentSize();
  const Vector2 block{content.x - padding.left - padding.right, content.y - padding.top - padding.bottom};
  const Vector2 start = BlockOffset(block);
  // Alignments come in threes per row, so 4 / 3 = 1 gives a factor of 0.5: a child 60 high in an
  // inner height of 100 starts 20 below the top padding.
  const int rowIndex = static_cast<int>(childAlignment) / 3;
  const float row = static_cast<float>(rowIndex) * 0.5f;
  const float innerHeight = InnerSize().y;
  float x = start.x;
  for (RectTransform* child : _children) {
    Vector2 size = child->Size();
    if (childForceExpandHeight) size.y = innerHeight;
    Place(*child, {x, padding.top + (innerHeight - size.y) * row}, size);
    x += size.x + spacing;
  }
}

void HorizontalLayoutGroup::AppendSettings(std::vector<float>& out) const {
  out.insert(out.end(), {spacing, childForceExpandHeight ? 1.0f : 0.0f});
}

}  // namespace ow
