#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/CommandLine.h"
#include "app/EngineSystems.h"
#include "app/Host.h"
#include "app/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlGraphics.h"
#include "game/context/DataAssets.h"
#include "game/level/DigLevelController.h"
#include "game/level/LevelOverride.h"
#include "game/localization/LocalizationLoader.h"
#include "game/ui/ScreenNavigator.h"

// The main scene's costs, headless and with nothing drawn unless a case says so (as
// --autoplay --simulate runs): the start to the first frame of Main with a fresh save
// folder, a lobby frame, Main built again over itself (as after every level) on square
// levels of 25, 50, 100 and 200 blocks a side, and the three steps a level's blocks cost
// (laying the level out, playing it, removing it) per block. Laying out and removing cost
// per block their time on the level less their time on a level of one block (the scene's
// own part), over the blocks; playing, PLAY_FRAMES frames of digging, costs per block its
// whole time over the blocks, since a frame should not grow with the blocks out of reach.
// The last lines set the largest level's cost per block against the smallest's (the goal:
// at most 1.5, costs that grow linearly).
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int PLAY_FRAMES = 120;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

std::string SquareLevel(int side) {
  // Rows of the soil, rock and coal blocks in turn, so a level holds several looks.
  std::string text;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) text += static_cast<char>('a' + (x + y) % 11);
    text += '\n';
  }
  return text;
}

// An engine built as the program builds one, on its own fresh save folder.
class Game {
 public:
  explicit Game(const std::string& levelText = "", bool draw = false) {
    _saves = std::filesystem::temp_directory_path() / "orewheel-scene-bench";
    std::filesystem::remove_all(_saves);
    std::filesystem::create_directories(_saves);
    ow::EngineOptions options;
    options.seed = 1;
    options.headless = true;
    options.dataDir = _saves.string();
    options.assetsDir = ow::app::Host::AssetsDir();
    _engine = std::make_unique<ow::Engine>(options);
    ow::app::InstallEngineSystems(*_engine, ow::app::Options{}, ow::SdlGraphics::CreateOffscreen(540, 960));
    ow::app::RegisterAllScenes();
    ow::SceneManager::Register("Empty", [](ow::Scene&) {});
    ow::game::LocalizationLoader::LoadLanguage("");
    if (!levelText.empty()) ow::game::DataAssets::Get<ow::game::LevelOverride>().Set("bench", levelText);
    if (auto* render = _engine->GetSystem<ow::RenderSystem>()) render->drawOnDemand = !draw;
  }
  ~Game() {
    _engine->Quit();
    _engine.reset();
    std::filesystem::remove_all(_saves);
  }

  ow::Engine& Engine() { return *_engine; }
  void Frame() { _engine->Frame(FRAME); }

  // Frames until the main scene runs with its level laid out.
  bool UntilMainRuns(int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      Frame();
      ow::Scene& scene = ow::SceneManager::GetActiveScene();
      if (scene.Name() != "Main") continue;
      if (auto* level = scene.FindComponent<ow::game::DigLevelController>(); level && level->TotalBricks() > 0)
        return true;
    }
    return false;
  }

  bool Start() {
    ow::SceneManager::LoadScene(ow::app::StartSceneName());
    return UntilMainRuns();
  }

 private:
  std::filesystem::path _saves;
  std::unique_ptr<ow::Engine> _engine;
};

void StartToMain(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto start = Clock::now();
    {
      Game game;
      if (!game.Start()) state.SkipWithError("the main scene never ran");
      state.SetIterationTime(Seconds(start));
    }
    state.ResumeTiming();
  }
}

void LobbyFrame(benchmark::State& state) {
  Game game("", state.range(0) != 0);
  if (!game.Start()) state.SkipWithError("the main scene never ran");
  for (int i = 0; i < 60; ++i) game.Frame();
  for (auto _ : state) game.Frame();
}

// Main loaded over itself, as after every level: the old scene goes, the new one is built
// and runs its first frame with the level laid out.
void MainRebuild(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Game game(SquareLevel(side));
  if (!game.Start()) state.SkipWithError("the main scene never ran");
  for (auto _ : state) {
    auto start = Clock::now();
    ow::SceneManager::LoadScene("Main");
    if (!game.UntilMainRuns()) state.SkipWithError("the main scene never ran again");
    state.SetIterationTime(Seconds(start));
  }
  state.counters["blocks"] = side * side;
}

struct StepTimes {
  double layout = 0, play = 0, remove = 0;
};

// The median of each step over `rounds` rounds on one engine: Main laid out from an empty
// scene, PLAY_FRAMES frames of digging with the wheel, then the empty scene again.
StepTimes MeasureSteps(int side, int rounds) {
  Game game(SquareLevel(side));
  if (!game.Start()) return {};
  std::vector<double> layout, play, remove;
  for (int round = 0; round < rounds; ++round) {
    ow::SceneManager::LoadScene("Empty");
    game.Frame();
    auto start = Clock::now();
    ow::SceneManager::LoadScene("Main");
    if (!game.UntilMainRuns()) return {};
    layout.push_back(Seconds(start));
    ow::game::DataAssets::Get<ow::game::ScreenNavigator>().ShowGameplay();
    auto& keys = game.Engine().GetSystem<ow::InputSystem>()->Script();
    keys.KeyDown(ow::KeyCode::DownArrow);
    start = Clock::now();
    for (int i = 0; i < PLAY_FRAMES; ++i) game.Frame();
    play.push_back(Seconds(start));
    keys.KeyUp(ow::KeyCode::DownArrow);
    start = Clock::now();
    ow::SceneManager::LoadScene("Empty");
    game.Frame();
    remove.push_back(Seconds(start));
  }
  auto median = [](std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  return {median(layout), median(play), median(remove)};
}

void Steps(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const double blocks = side * side;
  // A small level's removal is a few tens of microseconds over the scene's own
  // millisecond: its median, and the empty level's it is set against, need many rounds
  // to stand out of a shared machine's noise (15 rounds still gave ratios from 0 to 5).
  const int rounds = side <= 50 ? 75 : 7;
  StepTimes base, level;
  for (auto _ : state) {
    base = MeasureSteps(1, rounds);
    level = MeasureSteps(side, rounds);
    state.SetIterationTime(level.layout + level.play + level.remove);
  }
  state.counters["blocks"] = blocks;
  state.counters["layout_us_per_block"] = (level.layout - base.layout) / blocks * 1e6;
  state.counters["play_us_per_block"] = level.play / blocks * 1e6;
  state.counters["remove_us_per_block"] = (level.remove - base.remove) / blocks * 1e6;
}

// Prints the report and keeps the cost per block of each level size, for the last lines.
class StepsReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (!run.error_occurred && run.run_name.function_name == "Steps" && run.counters.count("blocks"))
        _perBlock[static_cast<int>(run.counters.at("blocks").value)] = run.counters;
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    if (_perBlock.size() < 2) return;
    const auto& [smallBlocks, small] = *_perBlock.begin();
    const auto& [largeBlocks, large] = *_perBlock.rbegin();
    for (const char* step : {"layout", "play", "remove"}) {
      const std::string name = std::string(step) + "_us_per_block";
      const double a = large.at(name).value, b = small.at(name).value;
      std::printf("%s per block, %d blocks against %d: %.2f (%.4f us / %.4f us)\n", step, largeBlocks, smallBlocks,
                  b > 0 ? a / b : 0.0, a, b);
    }
  }

 private:
  std::map<int, benchmark::UserCounters> _perBlock;
};

}  // namespace

BENCHMARK(StartToMain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(LobbyFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(MainRebuild)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Steps)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
#ifdef __GLIBC__
  mallopt(M_MXFAST, 0);  // as the game's own main sets the allocator
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  StepsReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
