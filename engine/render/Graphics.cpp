#include "engine/render/Graphics.h"

#include <algorithm>
#include <bit>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderRegistry.h"

namespace ow {
namespace {

// Stands in when nothing draws: reports the reference size and ignores every call.
class NullGraphics final : public Graphics {
 public:
  int Width() const override { return REFERENCE_WIDTH; }
  int Height() const override { return REFERENCE_HEIGHT; }
  void DrawTriangles(const Texture*, const Vertex*, int, const int*, int) override {}
  void SetClipRect(std::optional<Rect>) override {}
  void Clear(Color) override {}
};

Graphics* Live() {
  RenderRegistry* registry = FindSystem<RenderRegistry>();
  return registry ? registry->DrawingSurface() : nullptr;
}

// Two triangles that are the halves of one axis-aligned rectangle holding the whole
// width x height output.
bool FillsOutput(const Vertex* vertices, int vertexCount, const int* indices, int indexCount, int width, int height) {
  const int count = indices ? indexCount : vertexCount;
  if (count != 6) return false;
  auto at = [&](int k) -> const Vector2& { return vertices[indices ? indices[k] : k].position; };
  float x0 = at(0).x, x1 = x0, y0 = at(0).y, y1 = y0;
  for (int k = 1; k < 6; ++k) {
    x0 = std::min(x0, at(k).x);
    x1 = std::max(x1, at(k).x);
    y0 = std::min(y0, at(k).y);
    y1 = std::max(y1, at(k).y);
  }
  if (x0 > 0 || y0 > 0 || x1 < static_cast<float>(width) || y1 < static_cast<float>(height)) return false;
  // Corners as bits: 1 right, 2 bottom. Each triangle takes three distinct corners and
  // leaves one out; the two left out must be opposite for the halves to fill the rectangle.
  int missing[2] = {};
  for (int t = 0; t < 2; ++t) {
    int seen = 0;
    for (int k = t * 3; k < t * 3 + 3; ++k) {
      const Vector2& p = at(k);
      if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
      seen |= 1 << ((p.x == x1 ? 1 : 0) | (p.y == y1 ? 2 : 0));
    }
    if (std::popcount(static_cast<unsigned>(seen)) != 3) return false;
    missing[t] = std::countr_zero(static_cast<unsigned>(~seen & 0xF));
  }
  return (missing[0] ^ missing[1]) == 3;
}

bool AllOpaque(const Texture* texture, const Vertex* vertices, int vertexCount) {
  for (int i = 0; i < vertexCount; ++i)
    if (ColorByte(vertices[i].color.a) != 255) return false;
  return !texture || texture->Width() <= 0 || texture->Height() <= 0 || texture->IsOpaque();
}

}  // namespace

bool Graphics::CoversOutput(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount) const {
  return FillsOutput(vertices, vertexCount, indices, indexCount, Width(), Height()) &&
         AllOpaque(texture, vertices, vertexCount);
}

Graphics::~Graphics() {
  if (RenderRegistry* registry = FindSystem<RenderRegistry>(); registry && registry->DrawingSurface() == this)
    registry->SetDrawingSurface(nullptr);
}

Graphics& Graphics::Instance() {
  // Holds no state: every call is ignored, so one for the whole process is enough.
  static NullGraphics none;
  Graphics* live = Live();
  return live ? *live : none;
}

bool Graphics::HasInstance() { return Live() != nullptr; }

void Graphics::SetInstance(Graphics* graphics) {
  if (!Engine::Exists()) {
    if (graphics) Log::Error("Graphics: no engine is running, the surface is not used");
    return;
  }
  RenderRegistry::Get().SetDrawingSurface(graphics);
}

}  // namespace ow
