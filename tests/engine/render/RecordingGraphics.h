#pragma once

#include <vector>

#include "engine/render/Graphics.h"

namespace ow::test {

// Keeps every draw call, with the indexed vertices spelled out, instead of drawing.
class RecordingGraphics final : public Graphics {
 public:
  RecordingGraphics(int width, int height) : _width(width), _height(height) {}

  struct Call {
    const Texture* texture;
    std::vector<Vertex> triangles;  // three per triangle, in submission order
  };
  std::vector<Call> calls;
  std::vector<Color> clears;
  // As a back end with a depth buffer: opaque meshes come whole, counted per frame.
  bool takesMeshes = false;
  int meshesDrawn = 0;

  int Width() const override { return _width; }
  int Height() const override { return _height; }
  void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void SetClipRect(std::optional<Rect>) override {}
  void Clear(Color color) override {
    clears.push_back(color);
    calls.clear();
    meshesDrawn = 0;
  }
  bool DrawsMeshes() const override { return takesMeshes; }
  void DrawMeshes(const MeshDraw*, int count) override { meshesDrawn += count; }

  // Every triangle vertex of the last frame, in drawing order.
  std::vector<Vertex> AllVertices() const;
  int TriangleCount() const { return static_cast<int>(AllVertices().size() / 3); }

 private:
  int _width, _height;
};

}  // namespace ow::test
