#include "engine/render/Graphics.h"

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

}  // namespace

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
