/*
 * Carries one session from parsed options to a process exit code. Run first loads the script,
 * replay, recording or autoplay player, then opens the log and the display, builds the engine,
 * starts the game and drives one frame loop fed by a FrameSource. The options are shared state
 * that the early steps rewrite: a replay replaces seed, size, scene and frame count, a recording
 * may pick a seed, and a missing window may set a frame limit. Later steps read the results, so
 * the order of the calls in Run and LoadInputs has to stay.
 */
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
#include <system_error>

#include "app/AutoplayReport.h"
#include "app/CommitLog.h"
#include "app/EngineSystems.h"
#include "app/HeadlessFrames.h"
#include "app/QuitSignals.h"
#include "app/ReplayFrames.h"
#include "app/SceneList.h"
#include "app/ScreenshotWriter.h"
#include "app/ScriptGameNames.h"
#include "app/SessionRecording.h"
#include "app/WindowFrames.h"
#include "engine/core/AssetsFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextFile.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Screen.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/context/GameContext.h"
#include "game/core/profile/DateTimeUtils.h"
#include "game/level/LevelOverride.h"
#include "game/localization/LocalizationLoader.h"
#include "game/purchasing/PurchasingSystem.h"
#include "game/purchasing/StandInStore.h"
#include "game/purchasing/StandInStoreSettings.h"
#include "game/ui/ScreenNavigator.h"

namespace ow::app {

namespace {

// SDL allocates the path, so it is copied into a string and then released with SDL_free. Without a
// preference folder the run goes on in the current one.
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

// Reads in binary mode, so line endings reach the parsers unchanged. A file that cannot be opened
// gives nullopt, while an empty one gives an empty string and is left for the parser to judge.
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
  // Tied to a scope so that each return from Run closes the file, the early ones included. Copying
  // is off because a second copy would close it twice.
  explicit LogFile(const std::string& path) { Log::OpenFile(path); }
  ~LogFile() { Log::CloseFile(); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
};

}  // namespace

std::string Host::AssetsDir(const std::string& given) { return AssetsFolder::Find(given); }

Host::Host(Options options) : _options(std::move(options)) {}

Host::~Host() = default;

// Reads and parses the script into a runner. On failure the reasons go to stderr, as the log file
// is not open yet, and the false return becomes exit code 2 in Run.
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
  // Remembered for OpenGraphics, which tells the offscreen graphics whether pictures will be
  // wanted. It has to be worked out before the script is moved into the runner below.
  _scriptTakesPictures = !_options.scriptShots.empty() ||
                         std::any_of(script.commands.begin(), script.commands.end(),
                                     [](const ScriptCommand& c) { return c.kind == ScriptCommand::Kind::Screenshot; });
  _runner = std::make_unique<ScriptRunner>(std::move(script), _options.scriptShots);
  return true;
}

bool Host::LoadReplay() {
  auto text = ReadWholeFile(_options.replay);
  // This text stands when the file could not be read; when it could, Parse gets the string to put
  // its own reason in.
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
  // The recorded size counts as given on the command line, so the replay lays out its screen as
  // the session did.
  _options.width = _replay->width;
  _options.height = _replay->height;
  _options.sizeGiven = true;
  _options.scene = _replay->scene;
  _options.language = _replay->language;
  // A recording with no full set of four insets clears the option, so insets from the command line
  // cannot alter the replay.
  if (_replay->safeArea.size() == 4)
    _options.safeArea = _replay->safeArea;
  else
    _options.safeArea.reset();
  _options.headless = true;
  // The recorded frames set the length of the run: with 600 of them the loop in RunFrames stops
  // after frame 600, and with none it would not run at all.
  _options.frames = static_cast<int>(_replay->frames.size());
  return true;
}

// Opens the recording and writes what is known before the engine exists: seed, start date and
// language. Whether there is a window follows in MakeEngineOptions, and the scene and safe area in
// StartGame.
bool Host::StartRecording() {
  _recording = std::make_unique<SessionRecording>();
  if (!_recording->Open(_options.record)) return false;
  // A seed of 0 means none was chosen. The one picked here goes back into the options, so the
  // engine, the autoplay player and the recording all use the same number.
  if (_options.seed == 0)
    _options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // The session's dates start at --clock, else now.
  const game::DateTime start = _options.clockMillis ? game::DateTime{std::chrono::milliseconds{*_options.clockMillis}}
                                                    : game::DateTimeUtils::Now();
  _recording->Begin(_options.seed, game::DateTimeUtils::ToMillisFrom0001(start), _options.language);
  return true;
}

void Host::StartAutoplay() {
  // The player drags through the board's places as drag-slot does.
  ScriptGameNames::Register();
  // A bot name that is not known falls back to the expert.
  const game::BotSkill skill = game::BotSkill::Named(_options.bot).value_or(game::BotSkill::Expert());
  _autoplay = std::make_unique<game::AutoplayPlayer>(_options.levels, skill, static_cast<std::uint32_t>(_options.seed));
  // The callback reads the player's own summaries, so it relies on _autoplay being alive while
  // levels are reported. A failed report does not stop the run; the flag stays set and ExitCode
  // turns it into 1.
  _autoplay->onLevel = [this](const game::LevelSummary& s) {
    std::printf("%s\n", AutoplayReport::Line(s).c_str());
    std::fflush(stdout);
    // Written after every level, so a run stopped early keeps what it measured.
    if (!_options.report.empty() && !AutoplayReport::Write(_options.report, _autoplay->Summaries()))
      _reportFailed = true;
  };
}

// Autoplay comes last because it takes its seed from the options, which a replay or a recording
// may just have changed. The first failure ends the loading.
bool Host::LoadInputs() {
  if (!_options.script.empty() && !LoadScript()) return false;
  if (!_options.replay.empty() && !LoadReplay()) return false;
  if (!_options.record.empty() && !StartRecording()) return false;
  if (_options.autoplay) StartAutoplay();
  return true;
}

// Focus changes from the window and from a script both pass through here, so a recording holds
// either kind. It is noted before the engine reacts to it.
void Host::NotifyFocus(Engine& engine, bool focused) {
  if (_recording) _recording->NoteFocus(focused);
  engine.NotifyFocus(focused);
}

// The frame goes ahead when both the script and the autoplay player want it; one that is absent
// has no say. The script is asked first, and if it is done the player is not asked.
bool Host::ScriptWantsFrame() {
  if (_runner && !_runner->BeforeFrame()) return false;
  return !_autoplay || _autoplay->BeforeFrame();
}

// Returns the window's graphics if there are any, else offscreen ones, and sets headless to what
// the run really became. The result may be null, which InstallEngineSystems and MakeFrameSource
// both allow for.
std::unique_ptr<Graphics> Host::OpenGraphics(bool& headless) {
  std::unique_ptr<Graphics> graphics;
  headless = _options.headless;
  if (!headless && _display.OpenWindow(_options)) {
    graphics = _display.MakeWindowGraphics(_options.renderer, _options.antialiasing);
    QuitSignals::CatchWindowLoss(_display.Window());
    if (!graphics) Log::Info("No renderer for the window; running headless");
  }
  if (graphics) return graphics;
  _display.CloseWindow();
  // Here headless still says what was asked for, so this must come before it is set to true below.
  // Runs with a frame count or a script have an end of their own and keep it.
  if (!headless && _options.frames < 0 && !_runner) {
    // A window was wanted: without one nothing could ever close the game, so play a
    // few seconds and quit as the app would.
    _options.frames = FALLBACK_FRAMES;
    Log::Info("Running {0} frames headless", FALLBACK_FRAMES);
  }
  headless = true;
  return _display.MakeOffscreenGraphics(_options, !_options.screenshot.empty() || _scriptTakesPictures);
}

EngineOptions Host::MakeEngineOptions(const std::string& dataDir, bool headless) {
  EngineOptions engineOptions;
  engineOptions.seed = _options.seed;
  engineOptions.headless = headless;
  engineOptions.dataDir = dataDir;
  engineOptions.assetsDir = AssetsDir(_options.assetsDir);
  // A replay runs without a window but as the recorded session ran (sound, overlays).
  if (_replay) {
    // This differs on purpose from the headless flag in Run, which stays true for a replay. A
    // replay of a window session therefore opens the SDL sound device in InstallEngineSystems,
    // while its frames still come without a window.
    engineOptions.headless = !_replay->windowed;
    // The sound device of a window session brings the same system stacks a display does.
    if (_replay->windowed) _display.KeepSystemAllocations();
  }
  if (_recording) _recording->SetWindowed(!headless);
  if (_replay || _recording) {
    // In a replay or a recording the engine reads time and date through the session clock, so both
    // sessions see the same times. The callbacks hold this, which works because the engine lives
    // inside RunEngine and goes before the host does. A --clock value is already part of a
    // recording's start time, so skipping the branch below loses nothing.
    _clock.Install(_replay ? _replay->startClockMillis : _recording->StartClockMillis());
    engineOptions.realtimeClock = [this] { return _clock.Seconds(); };
    engineOptions.dateClock = [this] { return _clock.Date(); };
  } else if (_options.clockMillis) {
    engineOptions.startDate = WallClock::Date{std::chrono::milliseconds{*_options.clockMillis}};
  }
  return engineOptions;
}

// Returns 2 when an input or the start of the game fails, else what RunEngine or ExitCode gives.
int Host::Run() {
  // Our handlers, not SDL's: SDL's cover neither SIGHUP nor a headless run. main has
  // them up before anything else; a host run on its own puts them up first thing.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::optional<QuitSignals> ownSignals;
  // When the handlers are already up nothing is reset, so a signal that came before this point
  // still ends the run ahead of its first frame.
  if (!QuitSignals::Installed()) {
    QuitSignals::Reset();
    ownSignals.emplace();
  }
  // A bad script or recording stops the run before anything starts.
  if (!LoadInputs()) return 2;
  // The log file opens first, so the lines about the display land in it too.
  std::string dataDir = _options.dataDir.empty() ? DefaultDataDir() : _options.dataDir;
  std::error_code ec;
  // A folder that already exists is not an error. A real failure is logged and the run continues.
  std::filesystem::create_directories(dataDir, ec);
  if (ec) Log::Error("Host: cannot make the data folder {0}: {1}", dataDir, ec.message());
  // Declared before the graphics and the engine, so it closes after them and their last messages
  // still reach the file.
  LogFile logFile((std::filesystem::path(dataDir) / LOG_FILE_NAME).string());

  bool headless = false;
  std::unique_ptr<Graphics> graphics = OpenGraphics(headless);
  EngineOptions engineOptions = MakeEngineOptions(dataDir, headless);
  if (_runner)
    _runner->SetFocusHandler([this](bool on) {
      // The runner gets this handler before RunEngine makes the engine, hence the check that there
      // is one.
      if (Engine::Exists()) NotifyFocus(Engine::Current(), on);
    });
  if (int code = RunEngine(std::move(engineOptions), std::move(graphics), headless); code != 0) return code;
  // The engine and its preferences store are gone by now, so nothing can write to the commit log
  // any more. The closing lines below are printed after that.
  _commitLog.reset();
  if (_options.stats) std::printf("%s\n", _stats.Line().c_str());
  return ExitCode();
}

// Prepares the game on a new engine and loads its first scene, returning 0 or 2. All settings are
// made before LoadScene, so the scene finds them in place.
int Host::StartGame(Engine& engine) {
  if (!_options.commitLog.empty()) {
    auto* store = engine.GetSystem<PreferencesStore>();
    _commitLog = std::make_unique<CommitLog>(_options.commitLog);
    // Attached first, so commits made by the later start-up steps are logged too.
    if (!store || !_commitLog->Attach(*store)) return 2;
  }
  RegisterAllScenes();
  if (const auto& insets = _options.safeArea)
    Screen::SetSafeInsets(ScreenInsets{static_cast<float>((*insets)[0]), static_cast<float>((*insets)[1]),
                                       static_cast<float>((*insets)[2]), static_cast<float>((*insets)[3])});
  game::LocalizationLoader::LoadLanguage(_options.language);
  game::GameContext& context = game::GameContext::Of(engine);
  // A name that does not parse, an empty one included, leaves the navigator's own start screen.
  if (auto screen = game::ParseScreenType(_options.screen)) context.Get<game::ScreenNavigator>().startScreen = *screen;
  if (!_options.levelFile.empty()) {
    std::string text;
    // The load is bounded by the largest level size, and anything but a complete read stops the
    // run before a scene opens.
    if (TextFile::Load(_options.levelFile, game::DiggerGameBalance::MAX_LEVEL_BYTES, text) != TextFile::Result::Read) {
      Log::Error("Level file cannot be read: {0}", _options.levelFile);
      return 2;
    }
    context.Get<game::LevelOverride>().Set(_options.levelFile, std::move(text));
  }
  if (auto mode = game::StandInStoreSettings::ParseMode(_options.storeMode))
    if (auto* store = dynamic_cast<game::StandInStore*>(&game::PurchasingSystem::Of(engine).Service()))
      store->mode = *mode;
  std::string scene = _options.scene.empty() ? StartSceneName() : _options.scene;
  if (!SceneManager::IsRegistered(scene)) {
    std::string known;
    for (const std::string& name : SceneManager::Names()) known += (known.empty() ? "" : ", ") + name;
    Log::Error("Unknown scene: {0} (scenes: {1})", scene, known);
    return 2;
  }
  // The name is noted after the default has been filled in, so a replay opens the same scene even
  // if the default changes later.
  if (_recording) _recording->SetScene(scene);
  if (_recording && _options.safeArea) _recording->SetSafeArea(*_options.safeArea);
  SceneManager::LoadScene(scene);
  return 0;
}

// The replay is tested first: LoadReplay also sets the headless option, so the next branch would
// otherwise take it. The clock is passed on only when a recording or replay installed it.
std::unique_ptr<FrameSource> Host::MakeFrameSource(Engine& engine, Graphics* surface, bool headless) {
  SessionClock* clock = _clock.Installed() ? &_clock : nullptr;
  auto wantsFrame = [this] { return ScriptWantsFrame(); };
  if (_replay) return std::make_unique<ReplayFrames>(engine, *_replay, _clock);
  if (headless || !surface) {
    // Pacing is for open-ended runs. With --frames 600, a script or a simulation there is nobody
    // to keep time for, so the loop runs at full speed.
    const bool paced = _options.frames < 0 && !_runner && !_options.simulate;
    return std::make_unique<HeadlessFrames>(paced, _runner != nullptr, wantsFrame, clock);
  }
  return std::make_unique<WindowFrames>(
      engine, *surface, _display.Window(), [this, &engine](bool on) { NotifyFocus(engine, on); }, wantsFrame, clock);
}

int Host::RunEngine(EngineOptions engineOptions, std::unique_ptr<Graphics> graphics, bool headless) {
  // Taken before ownership moves to the render system; it stays valid as long as the engine does.
  // The frame source that uses it is declared after the engine and so is destroyed first.
  Graphics* surface = graphics.get();
  Engine engine(std::move(engineOptions));
  InstallEngineSystems(engine, _options, std::move(graphics));
  if (int code = StartGame(engine); code != 0) return code;
  RenderSystem* renderSystem = engine.GetSystem<RenderSystem>();
  if (!renderSystem) return 1;  // InstallEngineSystems always adds one
  RenderSystem& render = *renderSystem;
  render.drawOnDemand = headless;
  ScreenshotWriter screenshot(_options.screenshot, _options.screenshotFrame, _options.frames);
  std::unique_ptr<FrameSource> source = MakeFrameSource(engine, surface, headless);
  _stats.StartRun();
  int framesRun = RunFrames(engine, render, *source, screenshot);
  source->Finish(framesRun);
  // The wall time ends here, so shutting down and writing the last picture do not count in the
  // figures.
  _stats.EndRun();
  // The source was told how many frames the loop ran; the log, the screenshot and the recording
  // get the engine's own frame count.
  EndRun(engine, render, screenshot, static_cast<int>(Time::FrameCount()));
  return 0;
}

// Returns the number of the last frame that ran. A stop in Prepare or Gather does not count its
// frame, while a quit asked for during a frame does: a quit in frame 5 returns 5 and skips the
// wait after it. A negative frame limit means none.
int Host::RunFrames(Engine& engine, RenderSystem& render, FrameSource& source, ScreenshotWriter& screenshot) {
  int framesRun = 0;
  for (int frame = 1; _options.frames < 0 || frame <= _options.frames; ++frame) {
    if (QuitSignals::Requested()) break;
    if (!source.Prepare(frame)) break;
    // Started after Prepare, so a pacing wait stays out of the frame's CPU time. A frame that
    // Gather ends gets no EndFrame and leaves no figure.
    _stats.BeginFrame();
    if (!source.Gather(frame)) break;
    // Read after Prepare and Gather, since a source may set the step in either of them.
    const float dt = source.DeltaTime();
    screenshot.BeforeFrame(render, frame);
    engine.Frame(dt);
    // Recorded after the frame with the very step it was given, so a replay can advance the game
    // by the same amounts.
    if (_recording)
      _recording->RecordFrame(engine.GetSystem<InputSystem>(), dt, _clock.Seconds(), engine.GetWallClock().Offset());
    screenshot.AfterFrame(render);
    source.Shown(frame);
    _stats.EndFrame();
    framesRun = frame;
    if (engine.quitRequested) break;
    source.Rest(frame);
  }
  return framesRun;
}

// Winds the run up while the engine still exists. The picture is finished before Quit, with the
// scene still there, and the recording is closed after it.
void Host::EndRun(Engine& engine, RenderSystem& render, ScreenshotWriter& screenshot, int framesRun) {
  if (QuitSignals::Signal() != 0)
    Log::Info("Host: signal {0} after {1} frames; quitting", QuitSignals::Signal(), framesRun);
  // Several reasons can hold at once and the first match wins: a signal during the last of 600
  // frames is reported as signal, not frames. The window ending is what remains when the frame
  // source stopped the loop by itself.
  const char* ending = QuitSignals::Requested()             ? "signal"
                       : engine.quitRequested               ? "quit"
                       : _runner && _runner->Finished()     ? "script"
                       : _autoplay && _autoplay->Finished() ? "autoplay"
                       : _options.frames == framesRun       ? "frames"
                                                            : "window";
  if (_runner) _runner->Stopped();
  screenshot.AfterRun(render, framesRun);
  _screenshotFailed = screenshot.Failed();
  engine.Quit();
  if (_recording) _recording->End(ending, framesRun);
  // Cleared after Quit, so commits made while quitting are still observed, and before the commit
  // log is destroyed in Run.
  if (auto* store = engine.GetSystem<PreferencesStore>()) store->SetCommitObserver({});
}

// Any failed output or an autoplay player that gave up makes the code 1. A script's own code can
// raise it but not lower it: a failed screenshot with a script code of 0 still gives 1. It also
// prints the script's closing line, so call it once.
int Host::ExitCode() const {
  const bool recordFailed = _recording && _recording->Failed();
  int code = _screenshotFailed || recordFailed || _reportFailed ? 1 : 0;
  if (_autoplay && _autoplay->GaveUp()) code = 1;
  if (_runner) {
    std::printf("%s\n", _runner->ClosingLine().c_str());
    std::fflush(stdout);
    code = std::max(code, _runner->ExitCode());
  }
  return code;
}

}  // namespace ow::app
