#include "app/HostDisplay.h"

#include <SDL.h>

#include <string_view>

#include "app/QuitSignals.h"
#include "engine/core/Log.h"
#include "engine/render/GlGraphics.h"
#include "engine/render/SdlGraphics.h"

namespace ow::app {
namespace {

GlAntialiasing GlChoice(Options::Antialiasing a) {
  switch (a) {
    case Options::Antialiasing::Multisample:
      return GlAntialiasing::Multisample;
    case Options::Antialiasing::EdgeFilter:
      return GlAntialiasing::EdgeFilter;
    case Options::Antialiasing::Automatic:
      break;
  }
  return GlAntialiasing::Automatic;
}

}  // namespace

HostDisplay::~HostDisplay() {
  // A window taken away from outside cannot be destroyed again: SDL would ask the
  // display about it and its error handler would end the process. The process is
  // ending anyway, and the save is already written.
  if (QuitSignals::WindowLost()) {
    Log::Info("Host: the window is gone; leaving the display as it is");
  } else {
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  _allocations.reset();
}

void HostDisplay::KeepSystemAllocations() {
  if (!_allocations) _allocations = std::make_unique<SystemAllocations>();
}

bool HostDisplay::OpenWindow(const Options& options) {
  _allocations = std::make_unique<SystemAllocations>();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Info("No display available ({0}); running headless", SDL_GetError());
    return false;
  }
  _videoStarted = true;
  // SDL falls back to drivers that show nothing when there is no display; a run on
  // one of those is a headless run.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
    Log::Info("No display available (only the {0} video driver); running headless", driver);
    return false;
  }
  int w = options.width, h = options.height;
  SDL_Rect usable;
  // On a small desktop the default window shrinks to fit; an asked-for size or a
  // screenshot keeps its exact pixels.
  if (!options.sizeGiven && options.screenshot.empty() && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 &&
      h > usable.h) {
    double scale = 0.92 * usable.h / h;
    w = static_cast<int>(w * scale);
    h = static_cast<int>(h * scale);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.renderer != Options::Renderer::Software) {
    GlGraphics::PrepareWindowAttributes();
    flags |= SDL_WINDOW_OPENGL;
  }
  _window = SDL_CreateWindow("Orewheel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!_window) {
    Log::Info("No window could be opened ({0}); running headless", SDL_GetError());
    return false;
  }
  return true;
}

std::unique_ptr<Graphics> HostDisplay::MakeWindowGraphics(Options::Renderer renderer,
                                                          Options::Antialiasing antialiasing) {
  if (renderer != Options::Renderer::Software) {
    if (auto gl = GlGraphics::CreateForWindow(_window, true, GlChoice(antialiasing))) {
      SystemAllocations::KeepLoadedLibraries();
      Log::Info("Host: drawing with {0} ({1})", gl->Description(),
                gl->Antialiasing() == GlAntialiasing::EdgeFilter ? "edges: fxaa" : "edges: 4x msaa");
      return gl;
    }
    Log::Info("Host: {0}; drawing the window with the software renderer", GlGraphics::LastFailure());
    return SdlGraphics::CreateForWindow(_window, true);
  }
  return SdlGraphics::CreateForWindowSurface(_window);
}

std::unique_ptr<Graphics> HostDisplay::MakeOffscreenGraphics(const Options& options, bool picturesWanted) {
  // Headless frames are drawn only when something looks at them. A run that can never
  // ask for a picture gets the software surface, which costs nothing until it draws,
  // rather than a GL context (tens of milliseconds and of megabytes at start).
  const bool glWanted =
      options.renderer == Options::Renderer::Gl || (options.renderer == Options::Renderer::Automatic && picturesWanted);
  if (glWanted) {
    // The GL driver keeps allocations of its own for the life of the process, as a display does.
    KeepSystemAllocations();
    if (auto gl = GlGraphics::CreateOffscreen(options.width, options.height, GlChoice(options.antialiasing))) {
      SystemAllocations::KeepLoadedLibraries();
      Log::Info("Host: drawing with {0} ({1})", gl->Description(),
                gl->Antialiasing() == GlAntialiasing::EdgeFilter ? "edges: fxaa" : "edges: 4x msaa");
      return gl;
    }
    Log::Info("Host: no GL context ({0}); drawing with the software renderer", GlGraphics::LastFailure());
  }
  return SdlGraphics::CreateOffscreen(options.width, options.height);
}

void HostDisplay::CloseWindow() {
  if (!_window) return;
  SDL_DestroyWindow(_window);
  _window = nullptr;
}

}  // namespace ow::app
