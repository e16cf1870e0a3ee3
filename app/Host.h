#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameStats.h"

struct SDL_Window;

namespace ow::game {
class AutoplayPlayer;
}

namespace ow {
class Engine;
class Graphics;
class InputRecording;
class RenderSystem;
class ScriptRunner;
}  // namespace ow

namespace ow::app {

class CommitLog;
class SystemAllocations;

// Runs the game: opens a window (or, headless or without a display, an offscreen
// surface), makes the engine with its systems and scenes, and drives frames until the
// frame count is reached, the window closes or the game quits. Then it quits the way a
// phone app does: Engine::Quit() tells every component, and the run ends with 0.
class Host {
 public:
  explicit Host(Options options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The process exit code: 0, 1 when the screenshot could not be written or a script
  // check failed (the run still quits and saves as usual), or 2 for a scene name nobody
  // registered, a script that cannot be read, a recording that cannot be replayed or
  // written. SIGINT, SIGTERM and SIGHUP during the run quit it the normal way.
  int Run();

  // Where the game's data files are read from: $OREWHEEL_ASSETS, else an "assets"
  // folder beside the executable, else the source tree's.
  static std::string AssetsDir();
  // Written in the data folder; rotated to orewheel.log.1 when over 1 MB at start.
  static constexpr const char* LOG_FILE_NAME = "orewheel.log";

 private:
  bool OpenWindow();
  // The window's back end (GL unless the software renderer is asked for), else null.
  std::unique_ptr<Graphics> MakeWindowGraphics();
  std::unique_ptr<Graphics> MakeOffscreenGraphics();
  void RunHeadless(Engine& engine, RenderSystem& render);
  void RunWindowed(Engine& engine, RenderSystem& render, Graphics& graphics);
  void RunReplay(Engine& engine, RenderSystem& render);
  bool LoadScript();
  void StartAutoplay();
  bool LoadReplay();
  bool StartRecording();
  // One frame of `dt`, kept in the recording when there is one.
  void StepFrame(Engine& engine, float dt);
  void NotifyFocus(Engine& engine, bool focused);
  void EndRecording(const char* reason, int frames);
  // False when the script says the run is over.
  bool ScriptWantsFrame();
  // Before frame `frame` (from 1) runs: ask for its picture when it is the one wanted.
  void BeforeFrame(RenderSystem& render, int frame);
  void AfterFrame(RenderSystem& render);
  void AfterRun(RenderSystem& render, int framesRun);
  int DisplayRefreshRate() const;  // 0 when unknown

  static constexpr int FALLBACK_FRAMES = 600;  // ten seconds of a headless fallback run
  Options _options;
  SDL_Window* _window = nullptr;
  bool _videoStarted = false;
  bool _screenshotTaken = false;
  bool _screenshotFailed = false;
  std::unique_ptr<SystemAllocations> _display;
  FrameStats _stats;
  std::unique_ptr<ScriptRunner> _runner;
  std::unique_ptr<game::AutoplayPlayer> _autoplay;
  std::unique_ptr<CommitLog> _commitLog;
  bool _reportFailed = false;
  bool _scriptTakesPictures = false;  // a screenshot command or --script-shots
  std::unique_ptr<InputRecording> _replay;
  std::unique_ptr<InputRecording> _recordHeader;
  std::FILE* _recordFile = nullptr;
  std::vector<bool> _recordFocus;  // focus changes since the last recorded frame
  bool _recordHeaderWritten = false;
  bool _recordFailed = false;
  // The clock the session reads while recording or replaying: real time since start, held
  // still within a frame, so the replay reads exactly what the recorded session read.
  bool _sessionClock = false;
  double _sessionTime = 0;
  std::chrono::steady_clock::time_point _sessionStart;
};

}  // namespace ow::app
