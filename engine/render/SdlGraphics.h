#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Graphics.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;

namespace ow {

// Graphics through an SDL_Renderer: the renderer of a window, or a software renderer
// drawing into a surface in memory (which needs neither a display nor SDL's video
// subsystem, so headless runs draw and take screenshots like windowed ones).
class SdlGraphics final : public Graphics {
 public:
  // Null, after an error line, when the surface or the renderer cannot be made.
  static std::unique_ptr<SdlGraphics> CreateOffscreen(int width, int height);
  static std::unique_ptr<SdlGraphics> CreateForWindow(SDL_Window* window, bool vsync);
  ~SdlGraphics() override;

  int Width() const override { return _width; }
  int Height() const override { return _height; }
  void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void SetClipRect(std::optional<Rect> rect) override;
  void Clear(Color color) override;
  void Present() override;
  bool ReadPixels(std::vector<std::uint32_t>& rgba) override;
  bool KeepsPixelsAfterPresent() const override { return _surface != nullptr; }
  void ReleaseTexture(Texture& texture) override;

  bool IsOffscreen() const { return _surface != nullptr; }
  SDL_Renderer* NativeRenderer() const { return _renderer; }
  void RefreshOutputSize() override;
  bool SetVSync(bool on) override;
  int UploadedTextureCount() const { return static_cast<int>(_uploaded.size()); }

 private:
  SdlGraphics(SDL_Renderer* renderer, SDL_Surface* surface);
  void* Upload(const Texture& texture);
  void ReportFailure(const char* what);
  void DrawGeometry(void* texture, const int* indices, int indexCount);
  bool IsUprightRect(const int* sixIndices) const;
  // Draws two triangles as one blit when they make an upright rectangle of one colour.
  bool DrawAsRect(void* texture, const Texture* source, const int* sixIndices);
  // An untextured upright rectangle whose top corners share one colour and bottom
  // corners another (a sky) is a scaled blit of a small gradient strip.
  bool IsGradientRect(const int* sixIndices) const;
  bool DrawAsGradient(const int* sixIndices);
  SDL_Texture* GradientStrip(const SDL_Color& top, const SDL_Color& bottom);

  SDL_Renderer* _renderer;
  SDL_Surface* _surface;  // offscreen only
  int _width = 0, _height = 0;
  std::vector<SDL_Vertex> _scratch;
  std::vector<int> _indexScratch;
  std::unordered_set<const Texture*> _uploaded;
  std::unordered_set<const Texture*> _opaque;                  // uploads whose every pixel is opaque
  std::unordered_map<std::uint64_t, SDL_Texture*> _gradients;  // by the two colours
  bool _reportedFailure = false;
};

}  // namespace ow
