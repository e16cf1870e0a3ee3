/*
 * Turns a sprite, or a plain quad of `size` without one, into a two-triangle draw item. Corners
 * are laid out around the pivot, then taken through world space to camera space. The item is begun
 * only after the size, near and far checks, so a rejected sprite leaves nothing in the list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace ow {

void SpriteRenderer::Collect(RenderView& view) {
  const Material& material = DrawMaterial();
  std::shared_ptr<Texture> texture = sprite && sprite->texture ? sprite->texture : material.MainTexture();
  Vector2 worldSize = sprite ? sprite->WorldSize() : size;
  Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
  Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
  if (worldSize.x <= 0 || worldSize.y <= 0) return;

  const Matrix4x4& local = GetTransform().LocalToWorldMatrix();
  // Pivot 0.5 and width 2 give x from -1 to 1.
  float x0 = -pivot.x * worldSize.x, x1 = x0 + worldSize.x;
  float y0 = -pivot.y * worldSize.y, y1 = y0 + worldSize.y;
  const Vector3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
  float u0 = uv.x, u1 = uv.x + uv.width;
  float vTop = uv.y, vBottom = uv.y + uv.height;
  // Flipping swaps texture coordinates only, so the corners stay put around the pivot.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  const Vector2 uvs[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};

  Vector3 viewCorners[4];
  for (int i = 0; i < 4; ++i) {
    viewCorners[i] = view.ToCamera(local.MultiplyPoint3x4(corners[i]));
    // A sprite crossing the near plane would fold over; it is skipped whole.
    if (viewCorners[i].z < view.camera.nearClipPlane) return;
  }
  // This is the pivot's depth, not the rectangle's middle, when the pivot is off centre.
  Vector3 centre = view.ToCamera(GetTransform().Position());
  if (centre.z > view.camera.farClipPlane) return;
  Color c = color * material.MainColor();
  view.list.BeginItem(texture.get(), sortingOrder, centre.z, EnableOrder());
  for (int i = 0; i < 4; ++i) view.list.AddVertex(view.At(viewCorners[i], c, uvs[i]));
  view.list.AddTriangle(0, 1, 2);
  view.list.AddTriangle(0, 2, 3);
  view.list.EndItem();
}

}  // namespace ow
