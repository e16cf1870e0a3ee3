#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "app/FrameSource.h"

struct SDL_Window;

namespace ow {
class Engine;
class Graphics;
class InputSystem;
}  // namespace ow

namespace ow::app {

class SessionClock;

// Frames of a window: the window's events become input, focus changes and size
// changes; closing the window ends the run; the step is the real time since the last
// frame, and the loop keeps to the target frame rate and vertical sync.
class WindowFrames : public FrameSource {
 public:
  // `notifyFocus` hands a focus change to the game; `wantsFrame` asks the script or
  // autoplay player before each frame (false: the run is over); `clock`, when given,
  // is read for each frame.
  WindowFrames(Engine& engine, Graphics& graphics, SDL_Window* window, std::function<void(bool)> notifyFocus,
               std::function<bool()> wantsFrame, SessionClock* clock);

  bool Prepare(int frame) override;
  bool Gather(int frame) override;
  float DeltaTime() const override { return _dt; }
  void Shown(int frame) override;
  void Rest(int frame) override;
  void Finish(int /*framesRun*/) override {}

 private:
  using Clock = std::chrono::steady_clock;
  // False when the window was closed.
  bool PollEvents();
  void SyncSizes();
  void ToggleFullscreen();  // F11
  void SetFocus(bool focused);
  int DisplayRefreshRate() const;  // 0 when unknown

  Graphics& _graphics;
  SDL_Window* _window;
  InputSystem* _input;
  std::function<void(bool)> _notifyFocus;
  std::function<bool()> _wantsFrame;
  SessionClock* _clock;
  bool _vsyncWanted;
  bool _vsync;  // whether presenting waits for the display
  static constexpr int TRIM_FRAMES = 60;
  bool _focused = true;
  float _dt = 0;
  Clock::time_point _last;
  Clock::time_point _frameStart;
  std::string _shownScene;  // the scene of the last frame shown
};

}  // namespace ow::app
