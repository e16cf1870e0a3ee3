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
struct SDL_Rect;
struct SDL_FRect;

namespace ow {

// Graphics through an SDL_Renderer: the renderer of a window, or a software renderer
// drawing into a surface in memory (which needs neither a display nor SDL's video
// subsystem, so headless runs draw and take screenshots like windowed ones).
class SdlGraphics final : public Graphics {
 public:
  // The surface and its renderer are made at the first drawing or reading, so a headless
  // run that never draws holds no screen-sized buffer; when they cannot be made, an error
  // line, and nothing is drawn.
  static std::unique_ptr<SdlGraphics> CreateOffscreen(int width, int height);
  static std::unique_ptr<SdlGraphics> CreateForWindow(SDL_Window* window, bool vsync);
  // Draws as offscreen, into a surface of the window's size, and presents by copying it to
  // the window's own surface (SDL_UpdateWindowSurface): no GL context, so no GL driver is
  // loaded (a window made without SDL_WINDOW_OPENGL). A resize starts a new surface.
  static std::unique_ptr<SdlGraphics> CreateForWindowSurface(SDL_Window* window);
  ~SdlGraphics() override;

  int Width() const override { return _width; }
  int Height() const override { return _height; }
  void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void SetClipRect(std::optional<Rect> rect) override;
  void Clear(Color color) override;
  void Present() override;
  bool ReadPixels(std::vector<std::uint32_t>& rgba) override;
  bool KeepsPixelsAfterPresent() const override { return _offscreen; }
  void ReleaseTexture(Texture& texture) override;

  bool IsOffscreen() const { return _offscreen && !_window; }
  SDL_Renderer* NativeRenderer() const { return _renderer; }
  void RefreshOutputSize() override;
  bool SetVSync(bool on) override;
  int UploadedTextureCount() const { return static_cast<int>(_uploaded.size()); }

 private:
  explicit SdlGraphics(SDL_Renderer* renderer);
  SdlGraphics(int width, int height);  // offscreen, made on first use
  // True once there is a renderer to draw with (offscreen: made now if it is not yet).
  bool EnsureTarget();
  // Lets go of the renderer, the surface and every upload to them.
  void DropTarget();
  void* Upload(const Texture& texture);
  // Drawing into a surface, the calls of a frame are recorded and drawn when it is shown
  // or read (or a texture they draw goes), so a full-screen cover can drop those it hides.
  struct Recorded {
    const Texture* texture = nullptr;
    size_t firstVertex = 0, firstIndex = 0;
    int vertexCount = 0, indexCount = -1;  // -1: not indexed
    bool clip = false;                     // a change of the clip rectangle to `rect`, not triangles
    std::optional<Rect> rect;
  };
  void DrawRecorded();
  void DropRecorded();
  void DrawNow(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  void ApplyClip(std::optional<Rect> rect);
  void ReportFailure(const char* what);
  void DrawGeometry(void* texture, const int* indices, int indexCount);
  // Offscreen: triangles are filled by our own rasteriser straight into the surface.
  void DrawOffscreenGeometry(void* texture, const Texture* source, const int* indices, int indexCount);
  bool IsUprightRect(const int* sixIndices) const;
  // The box around two triangles' corners.
  struct Bounds {
    float x0, y0, x1, y1;
  };
  Bounds BoundsOf(const int* sixIndices) const;
  // Draws two triangles as one blit when they make an upright rectangle of one colour.
  bool DrawAsRect(void* texture, const Texture* source, const int* sixIndices);
  // An untextured upright rectangle whose top corners share one colour and bottom
  // corners another (a sky) is a scaled blit of a small gradient strip.
  bool IsGradientRect(const int* sixIndices) const;
  bool IsOpaqueColor(const int* sixIndices) const;
  bool DrawAsGradient(const int* sixIndices);
  SDL_Texture* GradientStrip(const SDL_Color& top, const SDL_Color& bottom);
  // Offscreen: a scaled blit is a plain copy of the scaled image once the same image at
  // the same size was drawn two frames in a row (see PrescaledKey).
  bool DrawPrescaled(SDL_Texture* sdl, const SDL_Rect* src, const SDL_FRect& dst, const SDL_Color& c, int flip,
                     bool opaque);
  // Offscreen: a see-through textured rectangle with colours by corner (a shaded panel)
  // is drawn once into a kept image of its own and then copied, blended, while the same
  // rectangle (up to a move by whole pixels) comes two frames running.
  bool DrawKeptQuad(SDL_Texture* sdl, const int* sixIndices);
  void ForgetPrescaled(SDL_Texture* source);
  void TrimPrescaled();

  // A scaled image: the source, the part of it, the size it is drawn at, the colour it
  // is tinted by (alpha apart: it is applied when the copy is drawn) and the flip.
  struct PrescaledKey {
    SDL_Texture* source;
    int srcX, srcY, srcW, srcH, width, height;
    std::uint32_t rgb;
    int flip;
    bool operator==(const PrescaledKey&) const = default;
  };
  struct PrescaledHash {
    size_t operator()(const PrescaledKey& k) const;
  };
  struct QuadKey {
    SDL_Texture* source;
    float geometry[6][4];  // position from the image's corner, uv
    std::uint32_t colors[6];
    int width, height;
    bool operator==(const QuadKey&) const = default;
  };
  struct QuadHash {
    size_t operator()(const QuadKey& k) const;
  };
  // Kept once it was asked for in two frames running: as its pixels, for copies by hand,
  // or, when they could not be read back, as SDL's image.
  struct Prescaled {
    SDL_Texture* image = nullptr;
    std::vector<std::uint32_t> pixels;
    std::int64_t lastFrame = 0;
    bool Kept() const { return image || !pixels.empty(); }
  };
  // The kept images of both caches. KeepWanted marks `entry` as drawn this frame: true
  // when it has its image, or was drawn two frames running and its image fits the budget.
  // StartKept makes an image and sets it, cleared, as the target (null on failure);
  // FinishKept reads back what was drawn into it, restores `previous` and keeps the image
  // in `entry`, or drops it when the drawing failed (false).
  bool KeepWanted(Prescaled& entry, int width, int height);
  SDL_Texture* StartKept(int width, int height, SDL_Texture*& previous);
  bool FinishKept(Prescaled& entry, SDL_Texture* image, SDL_Texture* previous, bool drawn, int width, int height);
  // Draws the kept image at (x, y): as it is when opaque, else blended with `alpha`.
  bool DrawKept(const Prescaled& entry, int x, int y, int width, int height, bool opaque, std::uint8_t alpha);
  // Copies a kept image straight into the surface (after what SDL has queued), clipped:
  // as it is when opaque, else blended with its alpha times `alpha`.
  void CopyKept(const std::vector<std::uint32_t>& pixels, int x, int y, int width, int height, bool opaque,
                std::uint8_t alpha);

  SDL_Renderer* _renderer = nullptr;
  SDL_Surface* _surface = nullptr;  // offscreen only, once made
  bool _offscreen = false;          // drawn into _surface (a window's too, see _window)
  SDL_Window* _window = nullptr;    // shown through its window surface, else null
  bool _targetFailed = false;
  int _width = 0, _height = 0;
  std::vector<SDL_Vertex> _scratch;
  std::vector<int> _indexScratch;
  std::unordered_set<const Texture*> _uploaded;
  std::unordered_set<const Texture*> _opaque;                  // uploads whose every pixel is opaque
  std::unordered_map<std::uint64_t, SDL_Texture*> _gradients;  // by the two colours
  std::optional<Rect> _clip;
  std::vector<Recorded> _recorded, _drawing;
  std::vector<Vertex> _recordedVertices, _drawingVertices;
  std::vector<int> _recordedIndices, _drawingIndices;
  std::optional<Rect> _recordedClip;  // as the recorded calls leave it
  std::unordered_map<PrescaledKey, Prescaled, PrescaledHash> _prescaled;
  std::unordered_map<QuadKey, Prescaled, QuadHash> _quads;
  std::int64_t _prescaledPixels = 0;
  std::int64_t _frame = 0;  // counted by Clear
  bool _reportedFailure = false;
};

}  // namespace ow
