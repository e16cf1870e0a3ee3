#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace ow {

// The triangles of one camera's view, gathered from the renderers as items and drawn
// back to front: background items first, then by sorting order, then farthest first;
// ties keep the order renderers were enabled in. Consecutive items with the same
// texture go to the backend as one call.
class DrawList {
 public:
  struct Item {
    const Texture* texture = nullptr;
    int order = 0;
    float depth = 0;
    std::uint64_t sequence = 0;
    bool background = false;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
  };

  void Reset();
  // Vertices and triangles added until EndItem belong to this item.
  void BeginItem(const Texture* texture, int order, float depth, std::uint64_t sequence, bool background = false);
  // Returns the vertex's index within the current item.
  int AddVertex(const Vertex& v);
  void AddTriangle(int a, int b, int c);
  void EndItem();  // an item without triangles is dropped

  void Sort();
  void Submit(Graphics& graphics);
  const std::vector<Item>& Items() const { return _items; }
  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<int>& Indices() const { return _indices; }

 private:
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<Item> _items;
  bool _open = false;
  std::vector<Vertex> _batchVertices;
  std::vector<int> _batchIndices;
};

// What a renderer needs to add itself to a camera's view.
struct RenderView {
  const Camera& camera;
  DrawList& list;
  Matrix4x4 worldToCamera;
  int outputWidth = 0, outputHeight = 0;

  RenderView(const Camera& cam, DrawList& drawList, int width, int height);
  Vector3 ToCamera(Vector3 world) const { return worldToCamera.MultiplyPoint3x4(world); }
  // Camera space to output pixels (origin top left, y down).
  Vector2 ToOutput(Vector3 view) const;
  bool InDepthRange(float z) const;
};

}  // namespace ow
