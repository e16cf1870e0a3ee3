// Laying out a 100 × 100 level: reading its text into a grid, and placing its 10,000
// block objects (each with a box collider on the block layer) under the level root.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/DiggerLevelViewGenerator.h"
#include "game/catalogue/LevelText.h"

namespace {

constexpr int SIDE = 100;
constexpr int BLOCK_LAYER = 10;

std::string LevelText100() {
  std::string text;
  for (int r = 0; r < SIDE; ++r) {
    for (int c = 0; c < SIDE; ++c) text += static_cast<char>('a' + (r * 7 + c * 3) % 26);
    if (r + 1 < SIDE) text += "\r\n";
  }
  return text;
}

ow::game::DiggerGameBalance Balance100() {
  ow::game::DiggerGameBalance balance;
  ow::game::LevelData level;
  level.source = "bench.txt";
  level.text = LevelText100();
  balance.levels.push_back(level);
  return balance;
}

ow::game::DiggerBlocksDB Blocks() {
  ow::game::DiggerBlocksDB blocks;
  for (int id = 1; id <= 26; ++id) blocks.data.push_back({id, id * 10, id, id, "block", ow::Color::White()});
  return blocks;
}

void BM_ReadGrid100x100(benchmark::State& state) {
  const std::string text = LevelText100();
  for (auto _ : state) {
    ow::game::LevelGrid grid = ow::game::LevelText::Parse(text);
    benchmark::DoNotOptimize(grid.cells.data());
  }
}
BENCHMARK(BM_ReadGrid100x100)->Unit(benchmark::kMicrosecond);

// One layout per iteration, in a fresh scene with the 2D physics running, up to the
// first physics step that takes the blocks into the world.
void BM_SpawnLevel100x100(benchmark::State& state) {
  ow::Engine engine{ow::EngineOptions{}};
  engine.AddSystem<ow::Physics2DSystem>();
  ow::SceneManager::Register("Empty", [](ow::Scene&) {});
  ow::SceneManager::Register("Level", [](ow::Scene&) {});
  ow::game::DiggerGameBalance balance = Balance100();
  ow::game::DiggerBlocksDB blocks = Blocks();
  long placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ow::SceneManager::LoadScene("Level");
    auto* generator = ow::GameObject::Create("Level")->AddComponent<ow::game::DiggerLevelViewGenerator>();
    generator->blocksDB = &blocks;
    generator->gameBalance = &balance;
    generator->blockTemplate = [](ow::GameObject& block, const ow::game::BlockData&) {
      block.SetLayer(BLOCK_LAYER);
      block.AddComponent<ow::BoxCollider2D>();
    };
    state.ResumeTiming();
    placed += generator->SpawnLevel(0);
    engine.Frame(0.02f);
    state.PauseTiming();
    ow::SceneManager::LoadScene("Empty");
    engine.Frame(0.02f);
    state.ResumeTiming();
  }
  state.counters["blocks"] = static_cast<double>(placed) / static_cast<double>(state.iterations());
  engine.Quit();
}
BENCHMARK(BM_SpawnLevel100x100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
