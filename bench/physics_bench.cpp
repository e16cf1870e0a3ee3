// The 2D physics step of a digging level: 8 spinning pickaxe triggers over 10,000
// static blocks, through the engine's adapter and on bare Box2D with the same shapes.
// After the runs, the adapter's cost over the bare step is printed as a ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/Rigidbody.h"

namespace {

// Heap allocations made by the process, to show what a physics step allocates.
std::atomic<long> g_allocations{0};

}  // namespace

// Replaces the global operator new, so allocations by the engine and libraries that go through it
// are counted as well. Size 0 asks for 1 byte because malloc(0) may return null, while operator
// new must return a pointer or throw. Relaxed order is enough: the counter guards no other data.
[[gnu::noinline]] void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Has to use free, since the replaced operator new takes its memory from malloc. The sized form
// below does the same and ignores the size.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int GRID = 100;  // 100 × 100 blocks of 1 × 1
constexpr int PICKS = 8;
constexpr float WHEEL_RADIUS = 1.5f;
constexpr float PICK_SIZE = 0.4f;
constexpr float STEP = 0.02f;
// -250 degrees per second times 0.02 s is -5 degrees, so the wheel makes a full turn every 72
// steps.
constexpr float SPIN = -250.0f * STEP;  // degrees per step
// Block centres run from 0 to 99 on both axes, so a ring of radius 1.5 here stays deep inside the
// grid, and the picks have blocks around them at every angle.
const ow::Vector2 CENTER{50, 50};

// Builds the grid and the wheel out of game objects, warms up, then times turning the wheel plus
// one FixedStep. The physics is stepped directly rather than through engine.Frame, so no other
// frame work enters the time. main divides this result by BM_BareBox2DStep, so shapes, sizes and
// speed must stay the same in both.
void BM_AdapterStep(benchmark::State& state) {
  ow::Engine engine{ow::EngineOptions{}};
  auto& physics = engine.AddSystem<ow::Physics2DSystem>();
  ow::SceneManager::Register("Bench", [](ow::Scene&) {});
  ow::SceneManager::LoadScene("Bench");
  ow::GameObject* level = ow::GameObject::Create("level");
  for (int y = 0; y < GRID; ++y) {
    for (int x = 0; x < GRID; ++x) {
      ow::GameObject* block = ow::GameObject::Create("block", &level->GetTransform());
      block->SetLayer(10);
      block->GetTransform().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
      block->AddComponent<ow::BoxCollider2D>();
    }
  }
  ow::GameObject* wheel = ow::GameObject::Create("wheel");
  wheel->GetTransform().SetPosition(CENTER);
  for (int i = 0; i < PICKS; ++i) {
    // Spreads the picks evenly, 45 degrees apart: i = 2 gives PI / 2, which puts the pick at about
    // (0, 1.5) from the wheel's centre.
    float a = static_cast<float>(i) * 2.0f * ow::Mathf::PI / PICKS;
    ow::GameObject* pick = ow::GameObject::Create("pick", &wheel->GetTransform());
    pick->GetTransform().SetLocalPosition({WHEEL_RADIUS * std::cos(a), WHEEL_RADIUS * std::sin(a), 0});
    auto* box = pick->AddComponent<ow::BoxCollider2D>();
    box->size = {PICK_SIZE, PICK_SIZE};
    box->isTrigger = true;
  }
  float angle = 0;
  for (int i = 0; i < 3; ++i) {  // settle: the picks find out that they move
    wheel->GetTransform().SetLocalEulerAngles({0, 0, angle += SPIN});
    physics.FixedStep(STEP);
  }
  // Long enough for every pick to pass over many blocks, so that the pair buffers have
  // grown to their steady size.
  for (int i = 0; i < 500; ++i) {
    wheel->GetTransform().SetLocalEulerAngles({0, 0, angle += SPIN});
    physics.FixedStep(STEP);
  }
  // Read after the warm-up, so the thousands of allocations made while building the level and
  // growing buffers are left out of allocsPerStep.
  const long allocationsBefore = g_allocations.load();
  for (auto _ : state) {
    wheel->GetTransform().SetLocalEulerAngles({0, 0, angle += SPIN});
    physics.FixedStep(STEP);
  }
  state.counters["allocsPerStep"] =
      static_cast<double>(g_allocations.load() - allocationsBefore) / static_cast<double>(state.iterations());
  auto stats = physics.GetStats(engine.ActiveScene());
  state.counters["bodies"] = stats.bodies;
  state.counters["staticShapes"] = stats.staticShapes;
  engine.Quit();
}
BENCHMARK(BM_AdapterStep)->Unit(benchmark::kMicrosecond);

// Leaving a level: the main scene is replaced while its 10,000 block colliders are
// registered with the physics, as every finished level does. Must not hitch.
void BM_UnloadLevel10k(benchmark::State& state) {
  ow::Engine engine{ow::EngineOptions{}};
  engine.AddSystem<ow::Physics2DSystem>();
  ow::SceneManager::Register("Empty", [](ow::Scene&) {});
  // The blocks are made in the scene's build callback, so each load of "Level" in the loop starts
  // with a full set of 10,000.
  ow::SceneManager::Register("Level", [](ow::Scene&) {
    ow::GameObject* level = ow::GameObject::Create("level");
    for (int y = 0; y < GRID; ++y)
      for (int x = 0; x < GRID; ++x) {
        ow::GameObject* block = ow::GameObject::Create("block", &level->GetTransform());
        block->GetTransform().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
        block->AddComponent<ow::BoxCollider2D>();
      }
  });
  for (auto _ : state) {
    state.PauseTiming();
    ow::SceneManager::LoadScene("Level");
    engine.Frame(STEP);  // the blocks join the world in the first step
    state.ResumeTiming();
    // The only timed call; building the level and its first step happen while the clock is paused.
    ow::SceneManager::LoadScene("Empty");
  }
  engine.Quit();
}
// The count is fixed because the library's own choice looks at timed work only, and every extra
// iteration would also rebuild 10,000 blocks off the clock.
BENCHMARK(BM_UnloadLevel10k)->Unit(benchmark::kMillisecond)->Iterations(5);

// The baseline: the same grid and picks made directly in Box2D, with no game objects in between.
void BM_BareBox2DStep(benchmark::State& state) {
  b2World world({0, -9.81f});
  b2BodyDef staticDef;
  b2Body* blocks = world.CreateBody(&staticDef);
  for (int y = 0; y < GRID; ++y) {
    for (int x = 0; x < GRID; ++x) {
      b2PolygonShape box;
      // SetAsBox takes half extents, so 0.5 makes a 1 × 1 block. All blocks are fixtures of a
      // single static body, each offset by its own centre.
      box.SetAsBox(0.5f, 0.5f, {static_cast<float>(x), static_cast<float>(y)}, 0);
      blocks->CreateFixture(&box, 0);
    }
  }
  std::vector<b2Body*> picks;
  for (int i = 0; i < PICKS; ++i) {
    b2BodyDef def;
    // Box2D makes contacts only when at least one of the two bodies is dynamic; a kinematic pick
    // would never meet the static blocks. Gravity is therefore switched off for it on the next
    // line.
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.fixedRotation = true;
    // Contacts with no awake body are not updated, so a pick that fell asleep would make the step
    // look cheaper than it is.
    def.allowSleep = false;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(PICK_SIZE / 2, PICK_SIZE / 2);
    b2FixtureDef fd;
    fd.shape = &box;
    // A sensor reports overlaps but is not pushed back, matching isTrigger in the adapter run.
    fd.isSensor = true;
    body->CreateFixture(&fd);
    picks.push_back(body);
  }
  float angle = 0;
  // Moves each pick to where the turning wheel would carry it. Box2D works in radians, so SPIN is
  // converted: -5 degrees becomes about -0.087.
  auto place = [&] {
    angle += SPIN * ow::Mathf::DEG2RAD;
    for (int i = 0; i < PICKS; ++i) {
      float a = angle + static_cast<float>(i) * 2.0f * ow::Mathf::PI / PICKS;
      picks[static_cast<size_t>(i)]->SetTransform(
          {CENTER.x + WHEEL_RADIUS * std::cos(a), CENTER.y + WHEEL_RADIUS * std::sin(a)}, angle);
    }
  };
  for (int i = 0; i < 3; ++i) {
    place();
    world.Step(STEP, 8, 3);
  }
  int touching = 0;
  for (auto _ : state) {
    place();
    world.Step(STEP, 8, 3);
    // The contact list also holds pairs whose bounding boxes overlap while the shapes do not,
    // hence the IsTouching test. The walk is part of the timed step.
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
  }
  benchmark::DoNotOptimize(touching);
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

// 3D debris: 200 falling, spinning bodies integrated per step, and a ray cast into a
// buffer against 200 boxes.
void BM_Physics3DStep(benchmark::State& state) {
  ow::Engine engine{ow::EngineOptions{}};
  auto& physics = engine.AddSystem<ow::Physics3DSystem>();
  ow::SceneManager::Register("Bench", [](ow::Scene&) {});
  ow::SceneManager::LoadScene("Bench");
  for (int i = 0; i < 200; ++i) {
    ow::GameObject* go = ow::GameObject::Create("debris");
    // 20 columns by 10 rows, one unit apart: i = 45 lands at (5, 2).
    go->GetTransform().SetPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
    go->AddComponent<ow::BoxCollider>();
    go->AddComponent<ow::Rigidbody>()->AddTorque({1, 2, 3}, ow::ForceMode::Impulse);
  }
  for (auto _ : state) physics.FixedStep(STEP);
}
BENCHMARK(BM_Physics3DStep)->Unit(benchmark::kMicrosecond);

void BM_Raycast3D(benchmark::State& state) {
  ow::Engine engine{ow::EngineOptions{}};
  engine.AddSystem<ow::Physics3DSystem>();
  ow::SceneManager::Register("Bench", [](ow::Scene&) {});
  ow::SceneManager::LoadScene("Bench");
  for (int i = 0; i < 200; ++i) {
    ow::GameObject* go = ow::GameObject::Create("box");
    go->GetTransform().SetPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 5});
    go->AddComponent<ow::BoxCollider>();
  }
  ow::RaycastHit hits[8];
  int found = 0;
  // The ray runs along +z through the centre of box 63, which stands at (3, 3, 5). The same
  // eight-entry buffer is reused by each cast.
  for (auto _ : state) found += ow::Physics::Raycast({3, 3, 0}, {0, 0, 1}, hits, 100.0f);
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_Raycast3D)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return ow::bench::RunWithRatio(argc, argv, "adapter step / bare Box2D step", "BM_AdapterStep", "BM_BareBox2DStep");
}
