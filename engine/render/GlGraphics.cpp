#include "engine/render/GlGraphics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlFrame.h"
#include "engine/render/GlFramePlayer.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlPrograms.h"
#include "engine/render/GlTargets.h"
#include "engine/render/GlTextureCache.h"

namespace ow {
namespace {

// An upper limit; Initialise settles for fewer when the driver offers fewer.
constexpr int WANTED_SAMPLES = 4;

bool Contains(std::string_view text, std::string_view word) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::search(text.begin(), text.end(), word.begin(), word.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// Why the last back end could not be made: asked for after a factory returned null,
// when there is no back end to hold it.
std::string g_failure;

// Tries GLES 3.0 first, then desktop GL 3.3 core; null when neither can be had.
SDL_GLContext CreateContext(SDL_Window* window, bool& desktop) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  desktop = false;
  if (SDL_GLContext context = SDL_GL_CreateContext(window)) return context;
  // SDL keeps attributes between attempts, so only the profile and the minor version change; the
  // major version is still 3.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  desktop = true;
  return SDL_GL_CreateContext(window);
}

}  // namespace

struct GlGraphics::Impl {
  GlPrograms programs;
  GlTextureCache textures;
  GlMeshCache meshes;
  GlFrame frame;
  GlFramePlayer player;
  GlTargets targets;
};

// Has to run before the window is created, because SDL picks the window's pixel format from these
// attributes at that moment.
void GlGraphics::PrepareWindowAttributes() {
  // The frame is drawn into framebuffers of our own, so the window's needs neither depth
  // nor samples.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The frame is RGBA8; a window of the same format takes the multisample resolve directly.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

const std::string& GlGraphics::LastFailure() { return g_failure; }

GlAntialiasing GlGraphics::ChooseAntialiasing(GlAntialiasing wanted, std::string_view renderer) {
  if (wanted != GlAntialiasing::Automatic) return wanted;
  for (std::string_view name : {"llvmpipe", "softpipe", "swiftshader", "software"})
    if (Contains(renderer, name)) return GlAntialiasing::EdgeFilter;
  return GlAntialiasing::Multisample;
}

std::unique_ptr<GlGraphics> GlGraphics::CreateForWindow(SDL_Window* window, bool vsync, GlAntialiasing antialiasing) {
  bool desktop = false;
  SDL_GLContext context = CreateContext(window, desktop);
  if (!context) {
    g_failure = std::string("no GL context for the window: ") + SDL_GetError();
    return nullptr;
  }
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  std::unique_ptr<GlGraphics> g(new GlGraphics(window, nullptr, context, false, w, h));
  g->_desktop = desktop;
  if (!g->Initialise(antialiasing)) return nullptr;
  g->SetVSync(vsync);
  return g;
}

std::unique_ptr<GlGraphics> GlGraphics::CreateOffscreen(int width, int height, GlAntialiasing antialiasing) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  bool ownsVideo = false;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // Only for this start: a window opened later in the process picks its own driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed != 0) {
      g_failure = std::string("no offscreen video driver: ") + SDL_GetError();
      return nullptr;
    }
    ownsVideo = true;
  }
  auto quitVideo = [&] {
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  };
  SDL_Window* window = SDL_CreateWindow("Orewheel", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    g_failure = std::string("no offscreen GL surface: ") + SDL_GetError();
    quitVideo();
    return nullptr;
  }
  bool desktop = false;
  SDL_GLContext context = CreateContext(window, desktop);
  if (!context) {
    g_failure = std::string("no offscreen GL context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    quitVideo();
    return nullptr;
  }
  std::unique_ptr<GlGraphics> g(new GlGraphics(nullptr, window, context, ownsVideo, width, height));
  g->_desktop = desktop;
  if (!g->Initialise(antialiasing)) return nullptr;
  return g;
}

GlGraphics::GlGraphics(SDL_Window* window, SDL_Window* ownWindow, void* context, bool ownsVideo, int width, int height)
    : _window(window),
      _ownWindow(ownWindow),
      _context(context),
      _ownsVideo(ownsVideo),
      _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _gl(std::make_unique<Impl>()) {}

GlGraphics::~GlGraphics() {
  // Teardown runs against the order of creation: GL objects need the context, the context needs
  // its window, and the window needs the video subsystem.
  if (MakeCurrent()) ReleaseAll();
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
  if (_ownWindow) SDL_DestroyWindow(_ownWindow);
  if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlGraphics::ReleaseAll() {
  // Textures may outlive this backend; they upload again to whichever draws them next.
  _gl->textures.ReleaseAll();
  _gl->meshes.ReleaseAll();
  _gl->programs.Release();
  _gl->player.Release();
  _gl->targets.Release();
}

int GlGraphics::Samples() const { return _gl->targets.Samples(); }

bool GlGraphics::MakeCurrent() {
  SDL_Window* window = _window ? _window : _ownWindow;
  if (SDL_GL_GetCurrentContext() == _context) return true;
  if (SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(_context)) == 0) return true;
  // The flag is shared with DrawTriangles and ReadPixels, so one instance logs only the first
  // failure of these kinds rather than one per frame.
  if (!_reportedFailure) Log::Error("Graphics: cannot make the GL context current: {0}", SDL_GetError());
  _reportedFailure = true;
  return false;
}

bool GlGraphics::Initialise(GlAntialiasing antialiasing) {
  if (!MakeCurrent()) return false;
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  _description = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + ", " + renderer;
  _antialiasing = ChooseAntialiasing(antialiasing, renderer);
  Impl& gl = *_gl;
  std::string error;
  if (!gl.programs.Build(_desktop, error) ||
      (_antialiasing == GlAntialiasing::EdgeFilter && !gl.programs.BuildEdgeFilter(_desktop, error))) {
    g_failure = "the GL shaders do not build: " + error;
    return false;
  }
  // Every program is built: the driver may free its compiler (Mesa's built-in functions,
  // some 6 MB, held otherwise for the life of the context).
  if (!_desktop) glReleaseShaderCompiler();
  gl.player.Create();
  gl.textures.CreateWhite();
  gl.targets.Create(_antialiasing == GlAntialiasing::EdgeFilter ? 0 : WANTED_SAMPLES);
  ResizeTargets();
  if (!gl.targets.Complete()) {
    g_failure = "the GL framebuffer is not complete";
    return false;
  }
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glFrontFace(GL_CW);  // front faces wind clockwise on screen
  glCullFace(GL_BACK);
  return true;
}

void GlGraphics::ResizeTargets() {
  _targetWidth = _width;
  _targetHeight = _height;
  _gl->targets.Resize(_width, _height);
}

void GlGraphics::RefreshOutputSize() {
  if (!_window) return;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  // A window reporting no area keeps the last size, so the targets never shrink to nothing.
  if (w > 0 && h > 0) {
    _width = w;
    _height = h;
  }
}

bool GlGraphics::SetVSync(bool on) {
  if (!_window || !MakeCurrent()) return false;
  // True means vsync is on. Switching it off returns false even when that succeeds.
  return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
}

void GlGraphics::Clear(Color color) {
  if (!MakeCurrent()) return;
  RefreshOutputSize();
  if (_width != _targetWidth || _height != _targetHeight) {
    ResizeTargets();
    _dirty = true;
  }
  ++_frame;
  Impl& gl = *_gl;
  gl.textures.DeleteForgotten();
  gl.frame.Begin(color);
  // Meshes nobody drew for a while are gone from the scene; their buffers go too.
  if (_frame % 120 == 0) gl.meshes.DropExpired();
}

unsigned GlGraphics::Upload(const Texture* texture) {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return _gl->textures.White();
  if (texture->backendOwner && texture->backendOwner != this)
    texture->backendOwner->ReleaseTexture(const_cast<Texture&>(*texture));
  MakeCurrent();
  return _gl->textures.Name(*texture, this);
}

void GlGraphics::ReleaseTexture(Texture& texture) {
  if (texture.backendOwner != this) return;
  _gl->textures.Forget(texture);
}

void GlGraphics::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) {
  if (!vertices || vertexCount < 3) return;
  if (indices && indexCount < 3) return;
  if (!MakeCurrent()) return;
  if (indices) {
    for (int k = 0; k < indexCount; ++k)
      if (indices[k] < 0 || indices[k] >= vertexCount) {
        if (!_reportedFailure) Log::Error("Graphics: drawing (index out of range) failed");
        _reportedFailure = true;
        return;
      }
  }
  GlFrame& frame = _gl->frame;
  // A full-screen opaque cover (a fade at its darkest) hides what came before: it is
  // dropped, so the panels under it are neither painted nor uploaded nor drawn. The
  // sprite program writes the cover's colour over every sample whatever lay beneath,
  // and nothing outside the world tests against depth.
  if (!frame.InWorld() && !frame.Clipped() && CoversOutput(texture, vertices, vertexCount, indices, indexCount))
    frame.Cover();
  const GLuint id = Upload(texture);
  frame.AddTriangles(id, vertices, vertexCount, indices, indexCount);
}

void GlGraphics::SetClipRect(std::optional<Rect> rect) { _gl->frame.Clip(rect, _height); }

void GlGraphics::BeginWorld(const WorldView& view) { _gl->frame.BeginWorld(view); }

void GlGraphics::EndWorld() { _gl->frame.EndWorld(); }

void GlGraphics::DrawMeshes(const MeshDraw* draws, int count) {
  if (!draws || count <= 0 || !MakeCurrent()) return;
  Impl& gl = *_gl;
  gl.frame.AddMeshes(draws, count, [&](const MeshDraw& first, GLuint& texture, const GlMeshBuffers*& buffers) {
    if (!first.mesh) return false;
    const GlMeshBuffers& b = gl.meshes.Buffers(first.mesh, _frame, gl.player.InstanceBuffer(), _dirty);
    if (b.indexCount == 0) return false;
    texture = Upload(first.texture);
    buffers = &b;
    return true;
  });
}

bool GlGraphics::Execute() {
  Impl& gl = *_gl;
  gl.frame.Flush();
  gl.frame.DrawnTextures(_drawnTextures);
  gl.textures.UploadPending(_drawnTextures, _dirty);
  const std::uint64_t hash = gl.frame.Hash(_width, _height);
  // The same frame as the one that ran, with nothing uploaded since: its picture is there.
  if (_executions > 0 && hash == _executedHash && !_dirty) return false;
  _executedHash = hash;
  _dirty = false;
  ++_executions;
  _resolved = false;
  gl.targets.BindFrame();
  gl.player.Stream(gl.frame);
  const auto& steps = gl.frame.Commands();
  if (_antialiasing == GlAntialiasing::EdgeFilter) {
    // The overlays run when the frame is shown or read, over the filtered world, so the
    // textures they draw stay until the next frame begins.
    _worldSteps = 0;
    for (size_t k = 0; k < steps.size(); ++k)
      if (steps[k].kind == GlCommand::END_WORLD) _worldSteps = k + 1;
    _worldDrawCalls = gl.player.Play(gl.frame, gl.programs, _width, _height, 0, _worldSteps);
    _drawCalls = _worldDrawCalls;
    return true;
  }
  _drawCalls = gl.player.Play(gl.frame, gl.programs, _width, _height, 0, steps.size());
  gl.textures.DeleteForgotten();
  return true;
}

void GlGraphics::FinishFiltered() {
  Impl& gl = *_gl;
  // A frame with no world has nothing to filter: it all runs into the output.
  if (_worldSteps > 0) gl.player.FilterEdges(gl.programs, gl.targets.FrameTexture(), _width, _height);
  _drawCalls =
      _worldDrawCalls + gl.player.Play(gl.frame, gl.programs, _width, _height, _worldSteps, gl.frame.Commands().size());
}

void GlGraphics::Resolve() {
  Execute();
  if (_resolved) return;
  if (_antialiasing == GlAntialiasing::EdgeFilter) {
    _gl->targets.BindPlain(_width, _height);
    FinishFiltered();
  } else {
    _gl->targets.Resolve(_width, _height);
  }
  _resolved = true;
}

void GlGraphics::Present() {
  if (!MakeCurrent()) return;
  Execute();
  if (!_window) return;  // offscreen frames are resolved when read
  // A frame the same as the one on show is not shown again, so a still screen costs
  // next to nothing; once a second it is, in case the window lost its pixels.
  ++_framesSinceShown;
  if (_shownExecution == _executions && _framesSinceShown < REFRESH_FRAMES) return;
  _shownExecution = _executions;
  _framesSinceShown = 0;
  GlTargets& targets = _gl->targets;
  glDisable(GL_SCISSOR_TEST);
  if (_antialiasing == GlAntialiasing::EdgeFilter) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    FinishFiltered();
    SDL_GL_SwapWindow(_window);
    targets.BindFrame();
    return;
  }
  // Resolved straight into the window: one pass over the frame, and one shader less for
  // a software driver to build before the first frame. A window of another format than
  // the frame's takes two steps.
  if (_directResolve && !targets.ResolveIntoWindow(_width, _height)) _directResolve = false;
  if (!_directResolve) {
    Resolve();
    targets.CopyIntoWindow(_width, _height);
  }
  SDL_GL_SwapWindow(_window);
  targets.BindFrame();
}

// No execution count equals -1, so the next Present copies the picture to the window again,
// without redrawing an unchanged frame.
void GlGraphics::ShowAgain() { _shownExecution = -1; }

void GlGraphics::Finish() {
  if (!MakeCurrent()) return;
  Execute();
  // Waits until the driver has completed all the work issued so far.
  glFinish();
}

bool GlGraphics::ReadPixels(std::vector<std::uint32_t>& rgba) {
  rgba.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u);
  if (rgba.empty() || !MakeCurrent()) return false;
  Resolve();
  if (!_gl->targets.Read(_width, _height, rgba)) {
    if (!_reportedFailure) Log::Error("Graphics: reading pixels failed");
    _reportedFailure = true;
    return false;
  }
  return true;
}

}  // namespace ow
