/*
 * Times whole engine frames on two offscreen back ends. main registers ArenaFrame once for each,
 * and every call builds its own Engine over a temporary save folder, loads language, catalogues
 * and profile before the arena scene, and warms the match up before the timed loop. The engine
 * sits in an inner block so that it is destroyed before its save folder is removed.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/EngineSystems.h"
#include "app/Host.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/render/GlGraphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlGraphics.h"
#include "game/arenascene/ArenaSceneBuilder.h"
#include "game/catalogue/DiggingCatalogues.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/localization/LocalizationLoader.h"
#include "game/startup/GameScenes.h"

// One whole frame of the arena (six agents, five of them on bot brains, over a 40 x 40
// orb grid; logic, sweeps and drawing) at 540 x 960, on the software renderer and on GL.
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;

enum class Backend { Software, Gl };

void ArenaFrame(benchmark::State& state, Backend backend) {
  std::unique_ptr<ow::Graphics> graphics;
  if (backend == Backend::Gl)
    graphics = ow::GlGraphics::CreateOffscreen(WIDTH, HEIGHT);
  else
    graphics = ow::SdlGraphics::CreateOffscreen(WIDTH, HEIGHT);
  // Leaves before the save folder is made, so there is nothing to clear up.
  if (!graphics) {
    state.SkipWithError("no GL context can be had here");
    return;
  }
  std::filesystem::path saves = std::filesystem::temp_directory_path() / "orewheel-arena-bench";
  // The library may call this function several times while it settles the iteration count;
  // emptying the folder starts each call without an earlier one's saves.
  std::filesystem::remove_all(saves);
  std::filesystem::create_directories(saves);
  {
    ow::EngineOptions options;
    options.seed = 1;
    options.headless = true;
    options.dataDir = saves.string();
    options.assetsDir = ow::app::Host::AssetsDir();
    ow::Engine engine(options);
    ow::app::InstallEngineSystems(engine, ow::app::Options{}, std::move(graphics));
    ow::game::LocalizationLoader::LoadLanguage("");
    ow::game::DiggingCatalogues::LoadAll(ow::game::GameContext::Of(engine));
    ow::game::DataAssets::Get<ow::game::PlayerData>().LoadData();
    ow::game::RegisterGameScenes();
    ow::SceneManager::LoadScene(ow::game::ArenaSceneBuilder::SCENE_NAME);
    // Drawing is part of what is measured, so frames must not be left undrawn.
    engine.GetSystem<ow::RenderSystem>()->drawOnDemand = false;
    // The key is not released here, so the input stays held through the timed frames.
    engine.GetSystem<ow::InputSystem>()->Script().KeyDown(ow::KeyCode::UpArrow);
    for (int i = 0; i < 180; ++i) engine.Frame(1.0f / 60.0f);  // the bots awake and running
    auto* gl = dynamic_cast<ow::GlGraphics*>(&engine.GetSystem<ow::RenderSystem>()->GetGraphics());
    int frames = 0;
    for (auto _ : state) {
      engine.Frame(1.0f / 60.0f);
      // GL may queue commands and return early; without this wait the time could leave out drawing
      // still under way.
      if (gl) gl->Finish();
      // A match lasts 90 s: open a fresh one, off the clock, before it ends.
      if (++frames % 3600 == 0) {
        // 3600 frames are 60 s of play; with the 3 s warm-up the match reaches 63 s, well short of
        // its end. Loading and warming up the next one stay untimed.
        state.PauseTiming();
        ow::SceneManager::LoadScene(ow::game::ArenaSceneBuilder::SCENE_NAME);
        for (int i = 0; i < 180; ++i) engine.Frame(1.0f / 60.0f);
        state.ResumeTiming();
      }
    }
  }
  std::filesystem::remove_all(saves);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_ArenaFrame/software", [](benchmark::State& s) { ArenaFrame(s, Backend::Software); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(2.0);
  benchmark::RegisterBenchmark("BM_ArenaFrame/gl", [](benchmark::State& s) { ArenaFrame(s, Backend::Gl); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(2.0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
