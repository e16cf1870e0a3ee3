#include "engine/render/Graphics.h"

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

Graphics* g_instance = nullptr;

}  // namespace

Graphics::~Graphics() {
  if (g_instance == this) g_instance = nullptr;
}

Graphics& Graphics::Instance() {
  static NullGraphics none;
  return g_instance ? *g_instance : none;
}

bool Graphics::HasInstance() { return g_instance != nullptr; }

void Graphics::SetInstance(Graphics* graphics) { g_instance = graphics; }

}  // namespace ow
