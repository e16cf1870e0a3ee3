// Frame cost of the engine's update dispatch.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

struct Spinner : ow::Component {
  float angle = 0;
  void Update(float dt) override { angle += dt * 90.0f; }
};

// 10,000 components with an Update, one frame per iteration (no fixed step falls due).
void BM_UpdateDispatch10k(benchmark::State& state) {
  ow::Engine engine{ow::EngineOptions{}};
  ow::SceneManager::Register("Bench", [](ow::Scene&) {});
  ow::SceneManager::LoadScene("Bench");
  ow::GameObject* root = ow::GameObject::Create("root");
  for (int i = 0; i < 10000; ++i) ow::GameObject::Create("s", &root->GetTransform())->AddComponent<Spinner>();
  ow::Time::SetFixedDeltaTime(1000.0f);
  engine.Frame(0.0f);  // runs Start
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_UpdateDispatch10k);

// The same objects with Update, FixedUpdate and LateUpdate on each, and a fixed step each frame.
struct Busy : ow::Component {
  float a = 0;
  void FixedUpdate(float dt) override { a += dt; }
  void Update(float dt) override { a += dt; }
  void LateUpdate(float dt) override { a -= dt; }
};

void BM_AllHooksDispatch10k(benchmark::State& state) {
  ow::Engine engine{ow::EngineOptions{}};
  ow::SceneManager::Register("Bench", [](ow::Scene&) {});
  ow::SceneManager::LoadScene("Bench");
  for (int i = 0; i < 10000; ++i) ow::GameObject::Create("b")->AddComponent<Busy>();
  ow::Time::SetFixedDeltaTime(1.0f / 60.0f);
  engine.Frame(0.0f);
  for (auto _ : state) engine.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_AllHooksDispatch10k);

}  // namespace

BENCHMARK_MAIN();
