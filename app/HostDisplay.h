#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/SystemAllocations.h"

struct SDL_Window;

namespace ow {
class Graphics;
}

namespace ow::app {

// The display a run draws to: the game's window and its back end, or an offscreen
// surface when the run is headless or no display opens. Closes the window and the
// video subsystem when it goes, unless the window was taken away from outside.
class HostDisplay {
 public:
  HostDisplay() = default;
  ~HostDisplay();
  HostDisplay(const HostDisplay&) = delete;
  HostDisplay& operator=(const HostDisplay&) = delete;

  // False, with one information line, when no display or window is available.
  bool OpenWindow(const Options& options);
  // The window's back end (GL unless the software renderer is asked for), else null.
  std::unique_ptr<Graphics> MakeWindowGraphics(Options::Renderer renderer, Options::Antialiasing antialiasing);
  // GL only when asked for, or for an automatic renderer when `picturesWanted`.
  std::unique_ptr<Graphics> MakeOffscreenGraphics(const Options& options, bool picturesWanted);
  void CloseWindow();
  // For a run that brings the system stacks a display does (the sound of a replayed
  // window session) without opening one.
  void KeepSystemAllocations();
  SDL_Window* Window() const { return _window; }

 private:
  SDL_Window* _window = nullptr;
  bool _videoStarted = false;
  std::unique_ptr<SystemAllocations> _allocations;
};

}  // namespace ow::app
