#include "app/Host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <thread>

#include "app/AutoplayReport.h"
#include "app/CommitLog.h"
#include "app/EngineSystems.h"
#include "app/GameScenes.h"
#include "app/QuitSignals.h"
#include "app/ScriptGameNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextFile.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/GlGraphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlGraphics.h"
#include "engine/script/ScriptRunner.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/core/assets/DataAssets.h"
#include "game/core/profile/DateTimeUtils.h"
#include "game/digging/DiggerGameBalance.h"
#include "game/digging/level/LevelOverride.h"
#include "game/localization/LocalizationLoader.h"
#include "game/ui/GameMessagesManager.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace ow::app {

// The display stack (D-Bus, X11, the GL driver) keeps allocations for the life of the
// process, and unloads some of its libraries before the leak check could name them.
// The leak check therefore looks away while a display is open; the headless runs and
// the tests keep it for the game's own code.
class SystemAllocations {
 public:
#if defined(__SANITIZE_ADDRESS__)
  SystemAllocations() { __lsan_disable(); }
  ~SystemAllocations() { __lsan_enable(); }
#else
  SystemAllocations() = default;
#endif
  SystemAllocations(const SystemAllocations&) = delete;
  SystemAllocations& operator=(const SystemAllocations&) = delete;
};

namespace {

// Read as the program loads, so start-up times count from (nearly) the launch.
const std::chrono::steady_clock::time_point PROCESS_START = std::chrono::steady_clock::now();

double MillisecondsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - PROCESS_START).count();
}

constexpr int HEADLESS_RATE = 60;
constexpr float HEADLESS_FRAME = 1.0f / HEADLESS_RATE;
// A stall (a dragged window, a debugger) never feeds the game more than this at once.
constexpr double MAX_WINDOW_FRAME = 0.25;

std::string DefaultDataDir() {
  char* pref = SDL_GetPrefPath("Orewheel", "Orewheel");
  if (!pref) {
    Log::Error("Host: no preference folder ({0}); saves go to the current folder", SDL_GetError());
    return ".";
  }
  std::string path = pref;
  SDL_free(pref);
  return path;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// Keeps the log file open for one run.
class LogFile {
 public:
  explicit LogFile(const std::string& path) { Log::OpenFile(path); }
  ~LogFile() { Log::CloseFile(); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
};

}  // namespace

std::string Host::AssetsDir() {
  if (const char* env = std::getenv("OREWHEEL_ASSETS"); env && *env) return env;
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path beside = std::filesystem::path(base) / "assets";
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
  }
  return OREWHEEL_SOURCE_ASSETS;
}

Host::Host(Options options) : _options(std::move(options)) {}

Host::~Host() {
  // The session clock reads this host; no date may be read through it once it is gone.
  if (_sessionClock) game::DateTimeUtils::SetClock({});
  if (_recordFile) std::fclose(_recordFile);
  // A window taken away from outside cannot be destroyed again: SDL would ask the
  // display about it and its error handler would end the process. The process is
  // ending anyway, and the save is already written.
  if (QuitSignals::WindowLost()) {
    Log::Info("Host: the window is gone; leaving the display as it is");
  } else {
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  _display.reset();
}

bool Host::OpenWindow() {
  _display = std::make_unique<SystemAllocations>();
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
  int w = _options.width, h = _options.height;
  SDL_Rect usable;
  // On a small desktop the default window shrinks to fit; an asked-for size or a
  // screenshot keeps its exact pixels.
  if (!_options.sizeGiven && _options.screenshot.empty() && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
      usable.h > 0 && h > usable.h) {
    double scale = 0.92 * usable.h / h;
    w = static_cast<int>(w * scale);
    h = static_cast<int>(h * scale);
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (_options.renderer != Options::Renderer::Software) {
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

std::unique_ptr<Graphics> Host::MakeWindowGraphics() {
  if (_options.renderer != Options::Renderer::Software) {
    if (auto gl = GlGraphics::CreateForWindow(_window, true)) {
      Log::Info("Host: drawing with {0}", gl->Description());
      return gl;
    }
    Log::Info("Host: {0}; drawing the window with the software renderer", GlGraphics::LastFailure());
  }
  return SdlGraphics::CreateForWindow(_window, true);
}

std::unique_ptr<Graphics> Host::MakeOffscreenGraphics() {
  // Headless frames are drawn only when something looks at them. A run that can never
  // ask for a picture gets the software surface, which costs nothing until it draws,
  // rather than a GL context (tens of milliseconds and of megabytes at start).
  const bool picturesWanted = !_options.screenshot.empty() || _scriptTakesPictures;
  const bool glWanted = _options.renderer == Options::Renderer::Gl ||
                        (_options.renderer == Options::Renderer::Automatic && picturesWanted);
  if (glWanted) {
    // The GL driver keeps allocations of its own for the life of the process, as a display does.
    if (!_display) _display = std::make_unique<SystemAllocations>();
    if (auto gl = GlGraphics::CreateOffscreen(_options.width, _options.height)) {
      Log::Info("Host: drawing with {0}", gl->Description());
      return gl;
    }
    Log::Info("Host: no GL context ({0}); drawing with the software renderer", GlGraphics::LastFailure());
  }
  return SdlGraphics::CreateOffscreen(_options.width, _options.height);
}

bool Host::LoadScript() {
  ScriptGameNames::Register();
  auto text = ReadWholeFile(_options.script);
  if (!text) {
    std::fprintf(stderr, "script %s: cannot be read\n", _options.script.c_str());
    return false;
  }
  Script script;
  std::vector<std::string> errors;
  if (!ScriptParser::Parse(*text, _options.script, script, errors)) {
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    return false;
  }
  _scriptTakesPictures = !_options.scriptShots.empty() ||
                         std::any_of(script.commands.begin(), script.commands.end(),
                                     [](const ScriptCommand& c) { return c.kind == ScriptCommand::Kind::Screenshot; });
  _runner = std::make_unique<ScriptRunner>(std::move(script), _options.scriptShots);
  return true;
}

bool Host::LoadReplay() {
  auto text = ReadWholeFile(_options.replay);
  std::string error = "cannot be read";
  std::optional<InputRecording> recording;
  if (text) recording = InputRecording::Parse(*text, error);
  if (!recording) {
    std::fprintf(stderr, "replay %s: refused, %s\n", _options.replay.c_str(), error.c_str());
    return false;
  }
  _replay = std::make_unique<InputRecording>(std::move(*recording));
  // The session starts as the recorded one did.
  _options.seed = _replay->seed;
  _options.width = _replay->width;
  _options.height = _replay->height;
  _options.sizeGiven = true;
  _options.scene = _replay->scene;
  _options.language = _replay->language;
  _options.headless = true;
  _options.frames = static_cast<int>(_replay->frames.size());
  return true;
}

bool Host::StartRecording() {
  _recordFile = std::fopen(_options.record.c_str(), "w");
  if (!_recordFile) {
    std::fprintf(stderr, "record %s: cannot be written\n", _options.record.c_str());
    return false;
  }
  _recordHeader = std::make_unique<InputRecording>();
  if (_options.seed == 0)
    _options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  _recordHeader->seed = _options.seed;
  _recordHeader->startClockMillis = game::DateTimeUtils::CurrentTimeInMillisUTC();
  _recordHeader->language = _options.language;
  return true;
}

void Host::NotifyFocus(Engine& engine, bool focused) {
  if (_recordFile) _recordFocus.push_back(focused);
  engine.NotifyFocus(focused);
}

void Host::StepFrame(Engine& engine, float dt) {
  if (_sessionClock && !_replay)
    _sessionTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - _sessionStart).count();
  engine.Frame(dt);
  if (!_recordFile) return;
  InputSystem* input = engine.GetSystem<InputSystem>();
  if (!_recordHeaderWritten) {
    // The output size is known for certain only once the window has reported it.
    if (input && input->OutputWidth() > 0 && input->OutputHeight() > 0) {
      _recordHeader->width = input->OutputWidth();
      _recordHeader->height = input->OutputHeight();
    }
    std::fputs(_recordHeader->HeaderText().c_str(), _recordFile);
    _recordHeaderWritten = true;
  }
  InputRecording::Frame frame{dt, _sessionTime, std::move(_recordFocus),
                              input ? input->FrameInput() : std::vector<InputSystem::Event>{}};
  _recordFocus.clear();
  // Written as it goes, so a long session is never held in memory.
  if (std::fputs(InputRecording::FrameText(frame).c_str(), _recordFile) < 0) _recordFailed = true;
}

void Host::EndRecording(const char* reason, int frames) {
  if (!_recordFile) return;
  if (!_recordHeaderWritten) std::fputs(_recordHeader->HeaderText().c_str(), _recordFile);
  std::fputs(InputRecording::EndText(_recordFocus, reason, static_cast<size_t>(frames)).c_str(), _recordFile);
  if (std::fflush(_recordFile) != 0 || std::ferror(_recordFile) || _recordFailed) {
    Log::Error("Record: {0} could not be written whole", _options.record);
    _recordFailed = true;
  }
  std::fclose(_recordFile);
  _recordFile = nullptr;
}

bool Host::ScriptWantsFrame() {
  if (_runner && !_runner->BeforeFrame()) return false;
  return !_autoplay || _autoplay->BeforeFrame();
}

void Host::StartAutoplay() {
  // The player drags through the board's places as drag-slot does.
  ScriptGameNames::Register();
  _autoplay = std::make_unique<game::AutoplayPlayer>(_options.levels);
  _autoplay->onLevel = [this](const game::LevelSummary& s) {
    std::printf("%s\n", AutoplayReport::Line(s).c_str());
    std::fflush(stdout);
    // Written after every level, so a run stopped early keeps what it measured.
    if (!_options.report.empty() && !AutoplayReport::Write(_options.report, _autoplay->Summaries()))
      _reportFailed = true;
  };
}

int Host::Run() {
  // Our handlers, not SDL's: SDL's cover neither SIGHUP nor a headless run. main has
  // them up before anything else; a host run on its own puts them up first thing.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::optional<QuitSignals> ownSignals;
  if (!QuitSignals::Installed()) {
    QuitSignals::Reset();
    ownSignals.emplace();
  }
  // A bad script or recording stops the run before anything starts.
  if (!_options.script.empty() && !LoadScript()) return 2;
  if (!_options.replay.empty() && !LoadReplay()) return 2;
  if (!_options.record.empty() && !StartRecording()) return 2;
  if (_options.autoplay) StartAutoplay();
  // The log file opens first, so the lines about the display land in it too.
  std::string dataDir = _options.dataDir.empty() ? DefaultDataDir() : _options.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) Log::Error("Host: cannot make the data folder {0}: {1}", dataDir, ec.message());
  LogFile logFile((std::filesystem::path(dataDir) / LOG_FILE_NAME).string());

  std::unique_ptr<Graphics> graphics;
  bool headless = _options.headless;
  if (!headless && OpenWindow()) {
    graphics = MakeWindowGraphics();
    QuitSignals::CatchWindowLoss(_window);
    if (!graphics) Log::Info("No renderer for the window; running headless");
  }
  if (!graphics) {
    if (_window) {
      SDL_DestroyWindow(_window);
      _window = nullptr;
    }
    if (!headless && _options.frames < 0 && !_runner) {
      // A window was wanted: without one nothing could ever close the game, so play a
      // few seconds and quit as the app would.
      _options.frames = FALLBACK_FRAMES;
      Log::Info("Running {0} frames headless", FALLBACK_FRAMES);
    }
    headless = true;
    graphics = MakeOffscreenGraphics();
  }
  Graphics* surface = graphics.get();

  EngineOptions engineOptions;
  engineOptions.seed = _options.seed;
  engineOptions.headless = headless;
  engineOptions.dataDir = dataDir;
  engineOptions.assetsDir = AssetsDir();
  // A replay runs without a window but as the recorded session ran (sound, overlays).
  if (_replay) {
    engineOptions.headless = !_replay->windowed;
    // The sound device of a window session brings the same system stacks a display does.
    if (_replay->windowed && !_display) _display = std::make_unique<SystemAllocations>();
  }
  if (_recordHeader) _recordHeader->windowed = !headless;
  _sessionClock = _replay || _recordFile;
  std::int64_t startClock = _replay ? _replay->startClockMillis : _recordHeader ? _recordHeader->startClockMillis : 0;
  if (_sessionClock) {
    _sessionStart = std::chrono::steady_clock::now();
    engineOptions.realtimeClock = [this] { return _sessionTime; };
    game::DateTimeUtils::SetClock(
        [this, startClock] { return startClock + static_cast<std::int64_t>(std::llround(_sessionTime * 1000.0)); });
  }
  if (_runner)
    _runner->SetFocusHandler([this](bool on) {
      if (Engine::Exists()) NotifyFocus(Engine::Current(), on);
    });

  int framesRun = 0;
  {
    Engine engine(std::move(engineOptions));
    InstallEngineSystems(engine, _options, std::move(graphics));
    if (!_options.commitLog.empty()) {
      auto* store = engine.GetSystem<PreferencesStore>();
      _commitLog = std::make_unique<CommitLog>(_options.commitLog);
      if (!store || !_commitLog->Attach(*store)) return 2;
    }
    RegisterGameScenes();
    game::LocalizationLoader::LoadLanguage(_options.language);
    if (auto screen = game::ParseScreenType(_options.screen))
      game::DataAssets::Get<game::GameMessagesManager>().startScreen = *screen;
    if (!_options.levelFile.empty()) {
      std::string text;
      if (TextFile::Load(_options.levelFile, game::DiggerGameBalance::MAX_LEVEL_BYTES, text) !=
          TextFile::Result::Read) {
        Log::Error("Level file cannot be read: {0}", _options.levelFile);
        return 2;
      }
      game::DataAssets::Get<game::LevelOverride>().Set(_options.levelFile, std::move(text));
    }
    std::string scene = _options.scene.empty() ? StartSceneName() : _options.scene;
    if (!SceneManager::IsRegistered(scene)) {
      std::string known;
      for (const std::string& name : SceneManager::Names()) known += (known.empty() ? "" : ", ") + name;
      Log::Error("Unknown scene: {0} (scenes: {1})", scene, known);
      return 2;
    }
    if (_recordHeader) _recordHeader->scene = scene;
    SceneManager::LoadScene(scene);
    RenderSystem* renderSystem = engine.GetSystem<RenderSystem>();
    if (!renderSystem) return 1;  // InstallEngineSystems always adds one
    RenderSystem& render = *renderSystem;
    render.drawOnDemand = headless;
    _stats.StartRun();
    if (_replay)
      RunReplay(engine, render);
    else if (headless || !surface)
      RunHeadless(engine, render);
    else
      RunWindowed(engine, render, *surface);
    _stats.EndRun();
    framesRun = static_cast<int>(Time::FrameCount());
    if (QuitSignals::Signal() != 0)
      Log::Info("Host: signal {0} after {1} frames; quitting", QuitSignals::Signal(), framesRun);
    const char* ending = QuitSignals::Requested()             ? "signal"
                         : engine.quitRequested               ? "quit"
                         : _runner && _runner->Finished()     ? "script"
                         : _autoplay && _autoplay->Finished() ? "autoplay"
                         : _options.frames == framesRun       ? "frames"
                                                              : "window";
    if (_runner) _runner->Stopped();
    AfterRun(render, framesRun);
    engine.Quit();
    EndRecording(ending, framesRun);
    if (auto* store = engine.GetSystem<PreferencesStore>()) store->SetCommitObserver({});
  }
  _commitLog.reset();
  if (_options.stats) std::printf("%s\n", _stats.Line().c_str());
  int code = _screenshotFailed || _recordFailed || _reportFailed ? 1 : 0;
  if (_autoplay && _autoplay->GaveUp()) code = 1;
  if (_runner) {
    std::printf("%s\n", _runner->ClosingLine().c_str());
    std::fflush(stdout);
    code = std::max(code, _runner->ExitCode());
  }
  return code;
}

void Host::RunReplay(Engine& engine, RenderSystem& render) {
  InputSystem* input = engine.GetSystem<InputSystem>();
  if (input) input->SetReplaying(true);
  int frame = 0;
  for (const InputRecording::Frame& f : _replay->frames) {
    if (QuitSignals::Requested()) break;
    ++frame;
    // Focus changes came before the frame, while the clock still read the previous one.
    for (bool focus : f.focus) engine.NotifyFocus(focus);
    _sessionTime = f.realtime;
    if (input) input->Replay(f.input);
    _stats.BeginFrame();
    BeforeFrame(render, frame);
    engine.Frame(f.deltaTime);
    AfterFrame(render);
    _stats.EndFrame();
    if (engine.quitRequested) break;
  }
  if (QuitSignals::Requested()) return;
  if (frame < static_cast<int>(_replay->frames.size())) {
    Log::Info("Replay: the game quit after frame {0} of {1}", frame, _replay->frames.size());
    return;
  }
  for (bool focus : _replay->finalFocus) engine.NotifyFocus(focus);
}

void Host::BeforeFrame(RenderSystem& render, int frame) {
  if (_options.screenshot.empty() || _screenshotTaken) return;
  bool wanted = _options.screenshotFrame > 0 ? frame == _options.screenshotFrame
                                             : _options.frames > 0 && frame == _options.frames;
  if (!wanted) return;
  render.RequestScreenshot(_options.screenshot);
  _screenshotTaken = true;
}

void Host::AfterFrame(RenderSystem& render) {
  if (render.LastScreenshotFailed()) _screenshotFailed = true;
}

void Host::AfterRun(RenderSystem& render, int framesRun) {
  if (_options.screenshot.empty() || _screenshotTaken) return;
  if (_options.screenshotFrame > framesRun)
    Log::Info("Screenshot: the run ended after {0} frames; writing the last one", framesRun);
  if (!render.CaptureScreenshot(_options.screenshot)) _screenshotFailed = true;
}

void Host::RunHeadless(Engine& engine, RenderSystem& render) {
  using Clock = std::chrono::steady_clock;
  // A counted run goes flat out with a fixed step, so it repeats exactly; an open-ended
  // one stands in for the game on a device and keeps to the clock.
  const bool paced = _options.frames < 0 && !_runner && !_options.simulate;
  Clock::time_point next = Clock::now();
  for (int frame = 1; _options.frames < 0 || frame <= _options.frames; ++frame) {
    if (QuitSignals::Requested()) break;
    if (!ScriptWantsFrame()) break;
    float dt = HEADLESS_FRAME;
    // A script plays frames as long as the game's own frame rate makes them (1/30 s with
    // the battery saver), so what lands in one frame is what would on a device.
    if (_runner && Time::TargetFrameRate() > 0) dt = 1.0f / static_cast<float>(Time::TargetFrameRate());
    if (paced) {
      int fps = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : HEADLESS_RATE;
      Clock::duration period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      dt = 1.0f / static_cast<float>(fps);
      next += period;
      Clock::time_point now = Clock::now();
      // After a stall, start counting again instead of racing to catch up.
      if (next < now - period) next = now;
      std::this_thread::sleep_until(next);
    }
    _stats.BeginFrame();
    BeforeFrame(render, frame);
    StepFrame(engine, dt);
    AfterFrame(render);
    _stats.EndFrame();
    if (engine.quitRequested) break;
  }
}

int Host::DisplayRefreshRate() const {
  SDL_DisplayMode mode;
  if (!_window || SDL_GetWindowDisplayMode(_window, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void Host::RunWindowed(Engine& engine, RenderSystem& render, Graphics& graphics) {
  using Clock = std::chrono::steady_clock;
  InputSystem* input = engine.GetSystem<InputSystem>();
  auto syncSizes = [&] {
    graphics.RefreshOutputSize();
    if (!input) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    input->SetWindowSize(w, h);
    input->SetOutputSize(graphics.Width(), graphics.Height());
  };
  syncSizes();
  bool vsyncWanted = Time::VSyncCount() > 0;
  bool vsync = graphics.SetVSync(vsyncWanted);  // whether presenting waits for the display
  bool focused = true;
  auto setFocus = [&](bool f) {
    if (f == focused) return;
    focused = f;
    NotifyFocus(engine, f);
  };
  Clock::time_point last = Clock::now();
  bool closed = false;
  for (int frame = 1; !closed && (_options.frames < 0 || frame <= _options.frames); ++frame) {
    if (QuitSignals::Requested()) break;
    Clock::time_point frameStart = Clock::now();
    _stats.BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (input) input->HandleEvent(event);
      switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
          closed = true;
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          setFocus(false);
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          setFocus(true);
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
          if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncSizes();
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED) graphics.ShowAgain();
          break;
        default:
          break;
      }
    }
    if (closed) break;
    if (!ScriptWantsFrame()) break;
    bool wantVsync = Time::VSyncCount() > 0;
    if (wantVsync != vsyncWanted) {
      vsyncWanted = wantVsync;
      vsync = graphics.SetVSync(wantVsync);
    }
    double dt = frame == 1 ? HEADLESS_FRAME : std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    BeforeFrame(render, frame);
    StepFrame(engine, static_cast<float>(std::min(std::max(dt, 0.0), MAX_WINDOW_FRAME)));
    AfterFrame(render);
    if (frame == 1) Log::Info("Host: first frame shown {0} ms after start", static_cast<int>(MillisecondsSinceStart()));
    _stats.EndFrame();
    if (engine.quitRequested) break;
    // An unset target keeps to the display's rate, else 60: without a display that paces
    // presenting, and for frames the back end does not present again (a still screen),
    // nothing else would keep the loop from spinning a core.
    const int refresh = DisplayRefreshRate();
    int fps = Time::TargetFrameRate();
    if (fps <= 0) fps = refresh > 0 ? refresh : HEADLESS_RATE;
    // With vertical sync on, presenting already waits for the display: the sleep ends a
    // little early so that wait does not slip a whole refresh, and is over at once after
    // a frame that was presented.
    double period = 1.0 / fps - (vsync ? 0.002 : 0.0);
    std::this_thread::sleep_until(frameStart +
                                  std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period)));
  }
}

}  // namespace ow::app
