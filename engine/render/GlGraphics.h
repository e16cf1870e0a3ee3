#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Graphics.h"

struct SDL_Window;

namespace ow {

// How a GL frame's edges are smoothed: 4× multisampling, or a frame of one sample a pixel
// with an edge filter (FXAA) over the world before the overlays are drawn on top.
// Automatic takes the filter on a software rasteriser, where four samples cost four frames'
// worth of memory and of filling, and multisampling on a GPU, which does it nearly for free.
enum class GlAntialiasing { Automatic, Multisample, EdgeFilter };

// Graphics on OpenGL ES 3.0 (desktop GL 3.3 core where ES is not offered), through an SDL
// GL context with the entry points loaded by libepoxy. Every frame is drawn into a
// framebuffer of its own with a 24-bit depth buffer (4× multisampled, or one sample and
// the edge filter: see GlAntialiasing), which a window then shows and ReadPixels reads. Opaque meshes are drawn lit per
// pixel and instanced by texture and mesh; world triangles (sprites, particles, trails) are tested against them and
// blend; everything else (the UI, text) draws on top. Triangles of consecutive calls with the same texture and state go
// to GL as one draw.
class GlGraphics final : public Graphics {
 public:
  // Asks SDL for the context this backend wants; call before the window is made, which
  // must then have SDL_WINDOW_OPENGL.
  static void PrepareWindowAttributes();
  // Null when no context can be had; LastFailure() then says why.
  static std::unique_ptr<GlGraphics> CreateForWindow(SDL_Window* window, bool vsync,
                                                     GlAntialiasing antialiasing = GlAntialiasing::Automatic);
  // Headless: SDL's offscreen video driver and EGL (a software rasteriser without a GPU).
  static std::unique_ptr<GlGraphics> CreateOffscreen(int width, int height,
                                                     GlAntialiasing antialiasing = GlAntialiasing::Automatic);
  // What Automatic comes to for a driver that names itself so (GL_RENDERER): the edge
  // filter when it names a software rasteriser (llvmpipe, softpipe, SwiftShader, or
  // "software"), else multisampling. A choice made by hand stands.
  static GlAntialiasing ChooseAntialiasing(GlAntialiasing wanted, std::string_view renderer);
  static const std::string& LastFailure();
  ~GlGraphics() override;
  GlGraphics(const GlGraphics&) = delete;
  GlGraphics& operator=(const GlGraphics&) = delete;

  int Width() const override { return _width; }
  int Height() const override { return _height; }
  void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void SetClipRect(std::optional<Rect> rect) override;
  void Clear(Color color) override;
  void Present() override;
  bool ReadPixels(std::vector<std::uint32_t>& rgba) override;
  bool KeepsPixelsAfterPresent() const override { return true; }
  void ReleaseTexture(Texture& texture) override;
  bool DrawsMeshes() const override { return true; }
  void BeginWorld(const WorldView& view) override;
  void DrawMeshes(const MeshDraw* draws, int count) override;
  void EndWorld() override;
  void RefreshOutputSize() override;
  bool SetVSync(bool on) override;

  bool IsOffscreen() const { return _window == nullptr; }
  // "OpenGL ES 3.2 Mesa …, llvmpipe …": what the driver says it is.
  const std::string& Description() const { return _description; }
  // 4 multisampled, 0 with the edge filter.
  int Samples() const;
  GlAntialiasing Antialiasing() const { return _antialiasing; }
  // Waits until GL has drawn everything asked of it (for timing).
  void Finish();
  // The next Present shows the frame even when it is the one on show (the window was
  // uncovered, say).
  void ShowAgain() override;
  // GL draw calls of the last frame that ran, to see batching at work.
  int DrawCalls() const { return _drawCalls; }

 private:
  struct Impl;
  GlGraphics(SDL_Window* window, SDL_Window* ownWindow, void* context, bool ownsVideo, int width, int height);
  bool Initialise(GlAntialiasing antialiasing);
  // With the edge filter: the filtered world and the overlays on top, into the bound
  // framebuffer.
  void FinishFiltered();
  bool MakeCurrent();
  void ResizeTargets();
  // Runs the recorded frame unless it is the one that ran last; true when it ran.
  bool Execute();
  void Resolve();
  unsigned Upload(const Texture* texture);
  void ReleaseAll();

  SDL_Window* _window;     // the window shown; null offscreen
  SDL_Window* _ownWindow;  // the hidden window an offscreen context hangs on
  void* _context;
  bool _ownsVideo;
  bool _desktop = false;  // a desktop GL core context rather than ES
  int _width, _height;
  int _targetWidth = 0, _targetHeight = 0;
  std::string _description;
  std::unique_ptr<Impl> _gl;
  std::uint64_t _frame = 0;
  int _drawCalls = 0;
  bool _resolved = false;
  bool _dirty = true;  // something uploaded since the frame last ran
  std::vector<unsigned> _drawnTextures;
  std::uint64_t _executedHash = 0;
  std::int64_t _executions = 0;
  std::int64_t _shownExecution = -1;
  int _framesSinceShown = 0;
  static constexpr int REFRESH_FRAMES = 60;
  bool _directResolve = true;  // the window takes the multisample resolve itself
  GlAntialiasing _antialiasing = GlAntialiasing::Multisample;
  // With the edge filter: the frame's steps up to the end of its last world, which run
  // into the frame's texture; the rest (the overlays) run over the filtered picture.
  size_t _worldSteps = 0;
  int _worldDrawCalls = 0;
  bool _reportedFailure = false;
};

}  // namespace ow
