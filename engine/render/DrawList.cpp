#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace ow {

void DrawList::Reset() {
  _vertices.clear();
  _indices.clear();
  _items.clear();
  _open = false;
}

void DrawList::BeginItem(const Texture* texture, int order, float depth, std::uint64_t sequence, bool background) {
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
    _vertices.resize(static_cast<size_t>(_items.back().firstVertex));
    _items.pop_back();
  }
}

void DrawList::Sort() {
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
  size_t i = 0;
  while (i < _items.size()) {
    const Texture* texture = _items[i].texture;
    _batchVertices.clear();
    _batchIndices.clear();
    for (; i < _items.size() && _items[i].texture == texture; ++i) {
      const Item& item = _items[i];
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
  worldToCamera = Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

Vector2 RenderView::ToOutput(Vector3 view) const {
  Vector3 v = camera.CameraToViewportPoint(view);
  float h = static_cast<float>(outputHeight);
  return Graphics::ScreenToOutput({v.x * static_cast<float>(outputWidth), v.y * h}, h);
}

bool RenderView::InDepthRange(float z) const { return z >= camera.nearClipPlane && z <= camera.farClipPlane; }

}  // namespace ow
