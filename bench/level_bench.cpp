#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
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
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/DiggingCatalogues.h"
#include "game/catalogue/LevelText.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/level/DigLevelController.h"
#include "game/localization/LocalizationLoader.h"
#include "game/startup/GameScenes.h"
#include "game/ui/ScreenNavigator.h"

// One whole frame of the main scene (logic, physics and drawing) on the level with the
// most blocks, the wheel armed with eight pickaxes digging its way down, at 540 x 960,
// on the software renderer and on GL. The goal is 4 ms on the software renderer.
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
constexpr int PICKAXE_TIER = 10;

enum class Backend { Software, Gl };

// The 1-based number of the level with the most blocks, and how many it has.
std::pair<int, int> BusiestLevel() {
  auto& balance = ow::game::DataAssets::Get<ow::game::DiggerGameBalance>();
  int best = 1, most = -1;
  for (size_t i = 0; i < balance.levels.size(); ++i) {
    ow::game::LevelGrid grid = ow::game::LevelText::Parse(balance.levels[i].text);
    int count = 0;
    for (int cell : grid.cells) count += cell > 0 ? 1 : 0;
    if (count > most) most = count, best = static_cast<int>(i) + 1;
  }
  return {best, most};
}

void LevelFrame(benchmark::State& state, Backend backend) {
  std::unique_ptr<ow::Graphics> graphics;
  if (backend == Backend::Gl)
    graphics = ow::GlGraphics::CreateOffscreen(WIDTH, HEIGHT);
  else
    graphics = ow::SdlGraphics::CreateOffscreen(WIDTH, HEIGHT);
  if (!graphics) {
    state.SkipWithError("no GL context can be had here");
    return;
  }
  std::filesystem::path saves = std::filesystem::temp_directory_path() / "orewheel-level-bench";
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
    auto [level, blocks] = BusiestLevel();
    auto& profile = ow::game::DataAssets::Get<ow::game::PlayerData>();
    profile.LoadData();
    profile.CurrentWin = level;
    for (int slot = 0; slot < ow::game::PlayerData::MAX_EQUIPPED_WEAPONS; ++slot)
      profile.OwnedWeapons[static_cast<size_t>(ow::game::PlayerData::MAX_OWNED_WEAPONS + slot)] = PICKAXE_TIER;
    ow::game::RegisterGameScenes();
    ow::SceneManager::LoadScene("Main");
    engine.GetSystem<ow::RenderSystem>()->drawOnDemand = false;
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);
    ow::game::DataAssets::Get<ow::game::ScreenNavigator>().ShowGameplay();
    engine.GetSystem<ow::InputSystem>()->Script().KeyDown(ow::KeyCode::DownArrow);
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);  // digging under way
    auto* gl = dynamic_cast<ow::GlGraphics*>(&engine.GetSystem<ow::RenderSystem>()->GetGraphics());
    // OREWHEEL_BENCH_SHOT=prefix writes the measured frame of each back end as prefix-software.png /
    // prefix-gl.png, for comparing pictures before and after a change of the drawing code.
    if (const char* shot = std::getenv("OREWHEEL_BENCH_SHOT"))
      engine.GetSystem<ow::RenderSystem>()->CaptureScreenshot(std::string(shot) + (gl ? "-gl.png" : "-software.png"));
    int frames = 0;
    for (auto _ : state) {
      engine.Frame(1.0f / 60.0f);
      if (gl) gl->Finish();
      // A long run digs the level out: lay it out again, off the clock.
      if (++frames % 600 == 0) {
        state.PauseTiming();
        ow::SceneManager::LoadScene("Main");
        for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60.0f);
        ow::game::DataAssets::Get<ow::game::ScreenNavigator>().ShowGameplay();
        for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60.0f);
        state.ResumeTiming();
      }
    }
    state.counters["level"] = level;
    state.counters["blocks"] = blocks;
  }
  std::filesystem::remove_all(saves);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_LevelFrame/software", [](benchmark::State& s) { LevelFrame(s, Backend::Software); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(2.0);
  benchmark::RegisterBenchmark("BM_LevelFrame/gl", [](benchmark::State& s) { LevelFrame(s, Backend::Gl); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(2.0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
