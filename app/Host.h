#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "app/HostDisplay.h"
#include "app/SessionClock.h"

namespace ow::game {
class AutoplayPlayer;
}

namespace ow {
class Engine;
struct EngineOptions;
class Graphics;
class InputRecording;
class RenderSystem;
class ScriptRunner;
}  // namespace ow

namespace ow::app {

class CommitLog;
class FrameSource;
class ScreenshotWriter;
class SessionRecording;

// Runs the game: opens a window (or, headless or without a display, an offscreen
// surface), makes the engine with its systems and scenes, and drives frames from the
// window, the headless clock or a recording until the frame count is reached, the
// window closes or the game quits. Then it quits the way a phone app does:
// Engine::Quit() tells every component, and the run ends with 0.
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

  // Where the game's data files are read from: `given` (--assets), else $OREWHEEL_ASSETS,
  // else an "assets" folder beside the executable, else ../share/orewheel from its folder
  // (AssetsFolder).
  static std::string AssetsDir(const std::string& given = "");
  // Written in the data folder; rotated to orewheel.log.1 when over 1 MB at start.
  static constexpr const char* LOG_FILE_NAME = "orewheel.log";

 private:
  // Reads the script or recording, opens the recording to write; false stops the run.
  bool LoadInputs();
  bool LoadScript();
  void StartAutoplay();
  bool LoadReplay();
  bool StartRecording();
  // The window's back end, else an offscreen one; `headless` becomes true for the latter.
  std::unique_ptr<Graphics> OpenGraphics(bool& headless);
  EngineOptions MakeEngineOptions(const std::string& dataDir, bool headless);
  // The engine's run from its making to its quit; the exit code when it stops early.
  int RunEngine(EngineOptions engineOptions, std::unique_ptr<Graphics> graphics, bool headless);
  // The start-up options the engine reads once it exists; 0, else the exit code.
  int StartGame(Engine& engine);
  std::unique_ptr<FrameSource> MakeFrameSource(Engine& engine, Graphics* surface, bool headless);
  // The one frame loop; the number of frames run.
  int RunFrames(Engine& engine, RenderSystem& render, FrameSource& source, ScreenshotWriter& screenshot);
  void EndRun(Engine& engine, RenderSystem& render, ScreenshotWriter& screenshot, int framesRun);
  int ExitCode() const;
  void NotifyFocus(Engine& engine, bool focused);
  // False when the script or the autoplay player says the run is over.
  bool ScriptWantsFrame();

  static constexpr int FALLBACK_FRAMES = 600;  // ten seconds of a headless fallback run
  Options _options;
  HostDisplay _display;
  SessionClock _clock;
  FrameStats _stats;
  std::unique_ptr<ScriptRunner> _runner;
  std::unique_ptr<game::AutoplayPlayer> _autoplay;
  std::unique_ptr<CommitLog> _commitLog;
  bool _reportFailed = false;
  bool _screenshotFailed = false;
  bool _scriptTakesPictures = false;  // a screenshot command or --script-shots
  std::unique_ptr<InputRecording> _replay;
  std::unique_ptr<SessionRecording> _recording;
};

}  // namespace ow::app
