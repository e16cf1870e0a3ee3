/*
 * Finds a graphic's rect, hit-tests it and sends its quads to the renderer. The Rect overload of
 * DrawQuad expands `uv` into four corners and passes them to the other, which transforms the
 * points and draws.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ow {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

// Without a RectTransform the graphic is never hit.
bool Graphic::HitTest(Vector2 screen) const {
  RectTransform* rect = GetRectTransform();
  return rect && rect->ContainsScreenPoint(screen);
}

void Graphic::DrawQuad(Graphics& graphics, const Transform& transform, Rect local, const Texture* texture, Rect uv,
                       const Color corners[4]) {
  // uv y runs down the texture while local y runs up.
  const Vector2 uvs[4] = {
      {uv.x, uv.y + uv.height}, {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}};
  DrawQuad(graphics, transform, local, texture, uvs, corners);
}

void Graphic::DrawQuad(Graphics& graphics, const Transform& transform, Rect local, const Texture* texture,
                       const Vector2 uvs[4], const Color corners[4]) {
  const Matrix4x4& m = transform.LocalToWorldMatrix();
  const Vector2 points[4] = {{local.x, local.y},
                             {local.x, local.y + local.height},
                             {local.x + local.width, local.y + local.height},
                             {local.x + local.width, local.y}};
  Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    // World x and y are used as screen pixels; ScreenToOutput then converts them to output pixels.
    Vector3 world = m.MultiplyPoint3x4({points[i].x, points[i].y, 0});
    v[i].position = graphics.ScreenToOutput(world.XY());
    v[i].color = corners[i];
    v[i].uv = uvs[i];
  }
  // Two triangles share the diagonal from lower-left to upper-right, so corner colours blend
  // separately on each side of it.
  static constexpr int INDICES[6] = {0, 1, 2, 0, 2, 3};
  graphics.DrawTriangles(texture, v, 4, INDICES, 6);
}

}  // namespace ow
