#include "app/WindowFrames.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "app/HeadlessFrames.h"
#include "app/SessionClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"

namespace ow::app {

namespace {

// Read as the program loads, so start-up times count from (nearly) the launch.
const std::chrono::steady_clock::time_point PROCESS_START = std::chrono::steady_clock::now();

double MillisecondsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - PROCESS_START).count();
}

// A stall (a dragged window, a debugger) never feeds the game more than this at once.
constexpr double MAX_FRAME = 0.25;

}  // namespace

WindowFrames::WindowFrames(Engine& engine, Graphics& graphics, SDL_Window* window,
                           std::function<void(bool)> notifyFocus, std::function<bool()> wantsFrame, SessionClock* clock)
    : _graphics(graphics),
      _window(window),
      _input(engine.GetSystem<InputSystem>()),
      _notifyFocus(std::move(notifyFocus)),
      _wantsFrame(std::move(wantsFrame)),
      _clock(clock),
      _vsyncWanted(Time::VSyncCount() > 0),
      _last(Clock::now()) {
  SyncSizes();
  _vsync = _graphics.SetVSync(_vsyncWanted);
}

void WindowFrames::SyncSizes() {
  _graphics.RefreshOutputSize();
  if (!_input) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  _input->SetWindowSize(w, h);
  _input->SetOutputSize(_graphics.Width(), _graphics.Height());
}

void WindowFrames::ToggleFullscreen() {
  // The desktop's own mode: no mode switch, and the size-changed event that follows
  // lays the game out again.
  const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Info("Host: fullscreen could not be toggled ({0})", SDL_GetError());
  else
    Log::Info("Host: fullscreen {0}", full ? "off" : "on");
  SyncSizes();
}

void WindowFrames::SetFocus(bool focused) {
  if (focused == _focused) return;
  _focused = focused;
  _notifyFocus(focused);
}

bool WindowFrames::Prepare(int /*frame*/) {
  _frameStart = Clock::now();
  return true;
}

bool WindowFrames::PollEvents() {
  bool closed = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (_input) _input->HandleEvent(event);
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        closed = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetFocus(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetFocus(true);
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.scancode == SDL_SCANCODE_F11 && event.key.repeat == 0) ToggleFullscreen();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncSizes();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) _graphics.ShowAgain();
        break;
      default:
        break;
    }
  }
  return !closed;
}

bool WindowFrames::Gather(int frame) {
  if (!PollEvents()) return false;
  if (_wantsFrame && !_wantsFrame()) return false;
  bool wantVsync = Time::VSyncCount() > 0;
  if (wantVsync != _vsyncWanted) {
    _vsyncWanted = wantVsync;
    _vsync = _graphics.SetVSync(wantVsync);
  }
  double dt = frame == 1 ? HeadlessFrames::FRAME : std::chrono::duration<double>(_frameStart - _last).count();
  _last = _frameStart;
  _dt = static_cast<float>(std::min(std::max(dt, 0.0), MAX_FRAME));
  if (_clock) _clock->Tick();
  return true;
}

void WindowFrames::Shown(int frame) {
  if (frame == 1) Log::Info("Host: first frame shown {0} ms after start", static_cast<int>(MillisecondsSinceStart()));
  // Each scene's first frame too: start-up is timed to the lobby's, not the loading bar's.
  const std::string& scene = SceneManager::GetActiveScene().Name();
  if (scene == _shownScene) return;
  _shownScene = scene;
  Log::Info("Host: first frame of {0} shown at frame {1}, {2} ms after start", scene, frame,
            static_cast<int>(MillisecondsSinceStart()));
}

int WindowFrames::DisplayRefreshRate() const {
  SDL_DisplayMode mode;
  if (!_window || SDL_GetWindowDisplayMode(_window, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void WindowFrames::Rest(int frame) {
#ifdef __GLIBC__
  // Once a second, in the time the frame waits anyway, the heap's free pages go back to
  // the system: painting art, shaping text and the driver's shader builds free megabytes
  // that glibc would otherwise keep mapped.
  if (frame % TRIM_FRAMES == 0) malloc_trim(0);
#else
  (void)frame;
#endif
  // An unset target keeps to the display's rate, else 60: without a display that paces
  // presenting, and for frames the back end does not present again (a still screen),
  // nothing else would keep the loop from spinning a core.
  const int refresh = DisplayRefreshRate();
  int fps = Time::TargetFrameRate();
  if (fps <= 0) fps = refresh > 0 ? refresh : HeadlessFrames::RATE;
  // With vertical sync on, presenting already waits for the display: the sleep ends a
  // little early so that wait does not slip a whole refresh, and is over at once after
  // a frame that was presented.
  double period = 1.0 / fps - (_vsync ? 0.002 : 0.0);
  std::this_thread::sleep_until(_frameStart +
                                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period)));
}

}  // namespace ow::app
