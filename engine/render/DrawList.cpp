/*
 * Collects triangles into shared vertex and index arrays, orders the items that refer to them, and
 * merges neighbours with the same texture into one draw call. A view runs through Reset(), the
 * items with their vertices and triangles, Sort() and then Submit(), which relies on the sorted
 * order. Sorting moves the items alone; their offsets still find the vertices and indices.
 * RenderView supplies the camera transform and projection that turn world points into output
 * pixels.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace ow {

void DrawList::Reset() {
  _vertices.clear();
  _indices.clear();
  _items.clear();
  _meshes.clear();
  _open = false;
}

void DrawList::BeginItem(const Texture* texture, int order, float depth, std::uint64_t sequence, bool background) {
  // Closing the previous item first lets an empty one give its vertices back before the new
  // offsets are taken.
  if (_open) EndItem();
  Item item;
  item.texture = texture;
  item.order = order;
  item.depth = depth;
  item.sequence = sequence;
  item.background = background;
  item.firstVertex = static_cast<int>(_vertices.size());
  item.firstIndex = static_cast<int>(_indices.size());
  _items.push_back(item);
  _open = true;
}

// Needs an item begun beforehand, since the count is kept in the last one. Numbering restarts at 0
// per item, however many vertices the shared array holds.
int DrawList::AddVertex(const Vertex& v) {
  _vertices.push_back(v);
  Item& item = _items.back();
  return item.vertexCount++;
}

void DrawList::AddTriangle(int a, int b, int c) {
  _indices.insert(_indices.end(), {a, b, c});
  _items.back().indexCount += 3;
}

void DrawList::EndItem() {
  if (!_open) return;
  _open = false;
  if (_items.back().indexCount == 0) {
    // The open item is the last one, so its unused vertices are at the tail and can be cut off
    // without moving another item's offsets.
    _vertices.resize(static_cast<size_t>(_items.back().firstVertex));
    _items.pop_back();
  }
}

void DrawList::Sort() {
  // After sorting, the last item need not be the open one, and further vertices would be counted
  // into the wrong item.
  if (_open) EndItem();
  std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
    if (a.background != b.background) return a.background;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
  });
}

void DrawList::Submit(Graphics& graphics) {
  if (_open) EndItem();
  if (!graphics.DrawsMeshes()) {
    SubmitItems(graphics, 0, _items.size());
    return;
  }
  // Sorted, so the background items come first.
  size_t background = 0;
  while (background < _items.size() && _items[background].background) ++background;
  // Splitting here also ends a batch, even if the items on both sides share a texture, so the
  // meshes can go between them.
  SubmitItems(graphics, 0, background);
  if (!_meshes.empty()) graphics.DrawMeshes(_meshes.data(), static_cast<int>(_meshes.size()));
  SubmitItems(graphics, background, _items.size());
}

void DrawList::SubmitItems(Graphics& graphics, size_t begin, size_t end) {
  size_t i = begin;
  while (i < end) {
    // Merging stops at a change of texture to keep the drawing order: textures A, A, B, A take
    // three calls.
    const Texture* texture = _items[i].texture;
    _batchVertices.clear();
    _batchIndices.clear();
    for (; i < end && _items[i].texture == texture; ++i) {
      const Item& item = _items[i];
      // Indices are relative to their item, so they are moved up by the vertices already in the
      // batch: after an item of 4 vertices, index 2 becomes 6.
      int base = static_cast<int>(_batchVertices.size());
      _batchVertices.insert(_batchVertices.end(), _vertices.begin() + item.firstVertex,
                            _vertices.begin() + item.firstVertex + item.vertexCount);
      for (int k = 0; k < item.indexCount; ++k)
        _batchIndices.push_back(base + _indices[static_cast<size_t>(item.firstIndex) + static_cast<size_t>(k)]);
    }
    graphics.DrawTriangles(texture, _batchVertices.data(), static_cast<int>(_batchVertices.size()),
                           _batchIndices.data(), static_cast<int>(_batchIndices.size()));
  }
}

RenderView::RenderView(const Camera& cam, DrawList& drawList, int width, int height)
    : camera(cam), list(drawList), outputWidth(width), outputHeight(height) {
  const Transform& t = cam.GetTransform();
  // Unit scale keeps the object's own scale out of the view, as in Camera::WorldToCameraPoint().
  worldToCamera = Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
  tanHalfFov = std::tan(cam.fieldOfView * Mathf::DEG2RAD * 0.5f);
  aspect = cam.Aspect();
}

// The same arithmetic as Camera::CameraToViewportPoint, with its constants read once.
Vector2 RenderView::ToOutput(Vector3 view) const {
  float vx, vy;
  if (camera.orthographic) {
    const float halfHeight = camera.orthographicSize, halfWidth = camera.orthographicSize * aspect;
    vx = view.x / halfWidth * 0.5f + 0.5f + camera.lensShift.x;
    vy = view.y / halfHeight * 0.5f + 0.5f + camera.lensShift.y;
  } else {
    constexpr float MIN_DEPTH = 1e-6f;
    const float z = std::fabs(view.z) >= MIN_DEPTH ? view.z : (view.z < 0 ? -MIN_DEPTH : MIN_DEPTH);
    const float halfHeight = tanHalfFov * z, halfWidth = halfHeight * aspect;
    vx = view.x / halfWidth * 0.5f + 0.5f + camera.lensShift.x;
    vy = view.y / halfHeight * 0.5f + 0.5f + camera.lensShift.y;
  }
  const float h = static_cast<float>(outputHeight);
  return Graphics::ScreenToOutput({vx * static_cast<float>(outputWidth), vy * h}, h);
}

Matrix4x4 RenderView::Projection(const Camera& camera) {
  // Keeps f - n, a divisor below, from becoming zero when the far plane is set at or before the
  // near plane.
  const float n = camera.nearClipPlane, f = std::max(camera.farClipPlane, camera.nearClipPlane + 1e-3f);
  Matrix4x4 p;
  if (camera.orthographic) {
    const float halfHeight = std::max(camera.orthographicSize, 1e-6f);
    p.At(0, 0) = 1.0f / (halfHeight * camera.Aspect());
    p.At(1, 1) = 1.0f / halfHeight;
    p.At(2, 2) = 2.0f / (f - n);
    p.At(2, 3) = -(f + n) / (f - n);
    // Doubled because this space spans -1..1 where the viewport spans 0..1: a shift of 0.05 moves
    // the image by 0.1.
    p.At(0, 3) = 2.0f * camera.lensShift.x;
    p.At(1, 3) = 2.0f * camera.lensShift.y;
    return p;
  }
  const float t = std::tan(camera.fieldOfView * Mathf::DEG2RAD * 0.5f);
  p.At(0, 0) = 1.0f / (t * camera.Aspect());
  p.At(1, 1) = 1.0f / t;
  // The shift sits in the z column here, so the later division by w, which equals z, leaves it the
  // same at any depth.
  p.At(0, 2) = 2.0f * camera.lensShift.x;
  p.At(1, 2) = 2.0f * camera.lensShift.y;
  p.At(2, 2) = (f + n) / (f - n);
  // Together with the term above, this maps the near plane to -1 and the far plane to 1 after the
  // division by w.
  p.At(2, 3) = -2.0f * f * n / (f - n);
  p.At(3, 2) = 1.0f;
  p.At(3, 3) = 0.0f;
  return p;
}

// Both planes count as inside. The far plane is used as set, without the minimum gap Projection()
// applies.
bool RenderView::InDepthRange(float z) const { return z >= camera.nearClipPlane && z <= camera.farClipPlane; }

}  // namespace ow
