#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace ow {

// The triangles of one camera's view, gathered from the renderers as items and drawn
// back to front: background items first, then by sorting order, then farthest first;
// ties keep the order renderers were enabled in. Consecutive items with the same
// texture go to the backend as one call. For a backend that draws meshes, opaque meshes
// are kept as mesh draws instead and go between the background and the other items.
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
  void AddMesh(MeshDraw draw) { _meshes.push_back(std::move(draw)); }

  void Sort();
  void Submit(Graphics& graphics);
  const std::vector<Item>& Items() const { return _items; }
  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<int>& Indices() const { return _indices; }
  const std::vector<MeshDraw>& Meshes() const { return _meshes; }

 private:
  void SubmitItems(Graphics& graphics, size_t begin, size_t end);

  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<Item> _items;
  std::vector<MeshDraw> _meshes;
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
  bool drawsMeshes = false;  // the backend takes opaque meshes whole (see DrawList::AddMesh)
  // The camera's projection constants, read once per view: every vertex of the frame
  // projects through them, and asking the camera for its aspect finds the drawing surface.
  float tanHalfFov = 1, aspect = 1;

  RenderView(const Camera& cam, DrawList& drawList, int width, int height);
  Vector3 ToCamera(Vector3 world) const { return worldToCamera.MultiplyPoint3x4(world); }
  // Camera space to output pixels (origin top left, y down).
  Vector2 ToOutput(Vector3 view) const;
  bool InDepthRange(float z) const;
  // A world vertex: output pixels and the depth of a point in camera space.
  Vertex At(Vector3 view, Color color, Vector2 uv) const { return {ToOutput(view), color, uv, view.z}; }
  // The camera's projection as the backends with a depth buffer use it (see WorldView);
  // it maps camera space to the same output pixels as ToOutput.
  static Matrix4x4 Projection(const Camera& camera);
};

}  // namespace ow
