#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/EngineSystems.h"
#include "app/Host.h"
#include "app/SceneList.h"
#include "app/ScriptGameNames.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlGraphics.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/context/DataAssets.h"
#include "game/level/DigLevelController.h"
#include "game/localization/LocalizationLoader.h"

// Game seconds the autoplay player gets through per wall-clock second on one full level
// (its lobby, the level, the results), run as --autoplay --simulate runs it: headless,
// 1/60 s frames, nothing drawn. The level is reached by playing every one before it
// off the clock, from a first start. The goals: the whole loop at least 1,500 times real
// time, the level alone 3,000 times (a level frame in 5.6 µs).
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// With `timePhysics` the 2D physics times its steps, which costs the frames a little: the
// speed figures come from runs without it.
void PlayLevel(benchmark::State& state, bool timePhysics) {
  const int level = static_cast<int>(state.range(0));
  std::filesystem::path saves = std::filesystem::temp_directory_path() / "orewheel-autoplay-bench";
  std::filesystem::remove_all(saves);
  std::filesystem::create_directories(saves);
  {
    ow::EngineOptions options;
    options.seed = 7;
    options.headless = true;
    options.dataDir = saves.string();
    options.assetsDir = ow::app::Host::AssetsDir();
    ow::Engine engine(options);
    ow::app::Options simulate;
    simulate.simulate = simulate.headless = true;
    ow::app::InstallEngineSystems(engine, simulate, ow::SdlGraphics::CreateOffscreen(720, 1280));
    ow::app::RegisterAllScenes();
    ow::app::ScriptGameNames::Register();
    ow::game::LocalizationLoader::LoadLanguage("");
    ow::SceneManager::LoadScene(ow::app::StartSceneName());
    if (auto* render = engine.GetSystem<ow::RenderSystem>()) render->drawOnDemand = true;
    if (level > 1) {
      ow::game::AutoplayPlayer before(level - 1);
      while (before.BeforeFrame()) engine.Frame(FRAME);
    }
    ow::game::AutoplayPlayer player(1);
    using Clock = std::chrono::steady_clock;
    double gameSeconds = 0, wall = 0, levelSeconds = 0, levelWall = 0;
    int levelFrames = 0;
    // Of a level frame, what the 2D physics hands to Box2D and Box2D's own step.
    double levelSync = 0, levelStep = 0;
    auto* physics = timePhysics ? engine.GetSystem<ow::Physics2DSystem>() : nullptr;
    if (physics) physics->timeSteps = true;
    ow::Ref<ow::game::DigLevelController> controller;
    for (auto _ : state) {
      auto start = Clock::now();
      int frames = 0;
      while (player.BeforeFrame()) {
        if (!controller.Get())
          controller = ow::SceneManager::GetActiveScene().FindComponent<ow::game::DigLevelController>();
        const ow::game::DigLevelController* l = controller.Get();
        const bool digging = l && l->IsStarted() && !l->IsGameComplete();
        const ow::Physics2DSystem::StepTimes before = physics ? physics->Times() : ow::Physics2DSystem::StepTimes{};
        auto frameStart = Clock::now();
        engine.Frame(FRAME);
        if (digging) {
          levelWall += std::chrono::duration<double>(Clock::now() - frameStart).count();
          levelSeconds += FRAME;
          ++levelFrames;
          if (physics) {
            levelSync += physics->Times().sync - before.sync;
            levelStep += physics->Times().step - before.step;
          }
        }
        ++frames;
      }
      wall = std::chrono::duration<double>(Clock::now() - start).count();
      gameSeconds = frames * static_cast<double>(FRAME);
      state.SetIterationTime(wall);
    }
    const bool played = !player.Summaries().empty();
    // The whole loop (lobby, level, results and the reload of the main scene), and the
    // level alone, from its start to its last block.
    state.counters["game_s"] = gameSeconds;
    state.counters["x_realtime"] = wall > 0 ? gameSeconds / wall : 0;
    state.counters["level_s"] = levelSeconds;
    state.counters["level_x_realtime"] = levelWall > 0 ? levelSeconds / levelWall : 0;
    // A level frame's cost: 3,000 times real time is 5.6 µs.
    state.counters["level_frame_us"] = levelFrames > 0 ? levelWall / levelFrames * 1e6 : 0;
    if (physics) {
      state.counters["box2d_step_us"] = levelFrames > 0 ? levelStep / levelFrames * 1e6 : 0;
      state.counters["shapes_sync_us"] = levelFrames > 0 ? levelSync / levelFrames * 1e6 : 0;
    }
    if (!played || player.GaveUp()) state.SkipWithError("the player did not finish the level");
    engine.Quit();
  }
  std::filesystem::remove_all(saves);
}

void FullLevel(benchmark::State& state) { PlayLevel(state, false); }
// The same level with the physics' share of a level frame.
void LevelPhysics(benchmark::State& state) { PlayLevel(state, true); }

}  // namespace

BENCHMARK(FullLevel)->Arg(1)->Arg(10)->Arg(20)->Arg(30)->Arg(40)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(LevelPhysics)
    ->Arg(1)
    ->Arg(10)
    ->Arg(20)
    ->Arg(30)
    ->Arg(40)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
