/*
 * Measures and places a column of children: ContentSize takes the widest child and the sum of the
 * heights, and Rebuild aligns that block and steps down it.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace ow {

Vector2 VerticalLayoutGroup::ContentSize() const {
  std::vector<RectTransform*> children;
  ActiveChildren(children);
  Vector2 size{0, 0};
  for (const RectTransform* child : children) {
    size.x = std::max(size.x, child->Size().x);
    size.y += child->Size().y;
  }
  // Three children of height 20 with spacing 5 give 60 + 10 = 70. The check keeps the unsigned
  // size() - 1 from wrapping.
  if (!children.empty()) size.y += spacing * static_cast<float>(children.size() - 1);
  if (childForceExpandWidth) size.x = InnerSize().x;
  return {size.x + padding.left + padding.right, size.y + padding.top + padding.bottom};
}

void VerticalLayoutGroup::Rebuild() {
  ActiveChildren(_children);
  const Vector2 content = ContentSize();
  const Vector2 block{content.x - padding.left - padding.right, content.y - padding.top - padding.bottom};
  const Vector2 start = BlockOffset(block);
  // Remainders 0, 1 and 2 become 0, 0.5 and 1 of the spare width: a child 60 wide in 100 moves by
  // 0, 20 or 40.
  const float column = static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f;
  const float innerWidth = InnerSize().x;
  float y = start.y;
  for (RectTransform* child : _children) {
    Vector2 size = child->Size();
    if (childForceExpandWidth) size.x = innerWidth;
    Place(*child, {padding.left + (innerWidth - size.x) * column, y}, size);
    y += size.y + spacing;
  }
}

void VerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
  out.insert(out.end(), {spacing, childForceExpandWidth ? 1.0f : 0.0f});
}

}  // namespace ow
