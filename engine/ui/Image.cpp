/*
 * Draws a sprite, or a plain colour quad, over its own rect or over a given screen area. Both ways
 * tint the corners by `color` and the optional `cornerColors`, then scale alpha by the group's.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace ow {

void Image::DrawUI(Graphics& graphics, float groupAlpha) {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  // With per-corner coordinates the full rect is drawn; `fillAmount` and `uvRect` play no part.
  if (vertexUvs) {
    Color corners[4];
    for (int i = 0; i < 4; ++i) {
      corners[i] = cornerColors ? color * (*cornerColors)[static_cast<size_t>(i)] : color;
      corners[i].a *= groupAlpha;
    }
    DrawQuad(graphics, rect->GetTransform(), rect->LocalRect(), sprite.get(), vertexUvs->data(), corners);
    return;
  }
  float fill = Mathf::Clamp01(fillAmount);
  if (fill <= 0) return;
  Rect local = rect->LocalRect();
  Rect uv = uvRect;
  // Rect and texture width shrink together, so the sprite is cut off at the right rather than
  // squeezed: a fill of 0.25 on a 200 wide rect draws 50 with a quarter of the uv width.
  local.width *= fill;
  uv.width *= fill;
  Color corners[4];
  for (int i = 0; i < 4; ++i) {
    Color c = color;
    if (cornerColors) c = c * (*cornerColors)[static_cast<size_t>(i)];
    c.a *= groupAlpha;
    corners[i] = c;
  }
  if (fill < 1 && cornerColors) {
    // The right edge moves in, so its colours are the gradient's at the fill point.
    corners[2] = Color::Lerp(corners[1], corners[2], fill);
    corners[3] = Color::Lerp(corners[0], corners[3], fill);
  }
  DrawQuad(graphics, rect->GetTransform(), local, sprite.get(), uv, corners);
}

void Image::DrawOver(Graphics& graphics, float groupAlpha, Rect screen) {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const Transform& t = rect->GetTransform();
  Vector3 lo = t.InverseTransformPoint({screen.x, screen.y, 0});
  Vector3 hi = t.InverseTransformPoint({screen.x + screen.width, screen.y + screen.height, 0});
  // Rotation or negative scale can swap the two corners in local space, so min and abs keep the
  // width and height from going negative.
  Rect local{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
  Color corners[4];
  for (int i = 0; i < 4; ++i) {
    corners[i] = cornerColors ? color * (*cornerColors)[static_cast<size_t>(i)] : color;
    corners[i].a *= groupAlpha;
  }
  DrawQuad(graphics, t, local, sprite.get(), uvRect, corners);
}

}  // namespace ow
