// The game's physics step on the largest level: 100 × 100 ore blocks (each with its
// shaking body, crack and flash overlays) and the digger wheel with eight armed pickaxes spinning
// in a small cave among them, hitting blocks as it turns: the components' fixed updates, the 2D
// step with its trigger delivery, the hits and the punch tweens they replay. Next to it,
// a bare Box2D step of the same shapes; the ratio is printed after the runs.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/context/DataAssets.h"
#include "game/context/GameContext.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/CracksCollection.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/DiggerWheelBuilder.h"
#include "game/digging/OreBox.h"
#include "game/digging/OreKiller.h"
#include "game/digging/PickaxeIngame.h"

namespace {

constexpr int GRID = 100;
constexpr float STEP = 0.02f;
constexpr int BLOCK_HP = 1000000000;  // the blocks outlast the run, so every step is alike
const ow::Vector2 CENTER{50, 50};

// The wheel sits in the small cave it has dug: its hub touches nothing, its slots reach
// the blocks around.
bool InCave(int x, int y) {
  float dx = static_cast<float>(x) - CENTER.x;
  float dy = static_cast<float>(y) - CENTER.y;
  return dx * dx + dy * dy < 1.2f * 1.2f;
}

void BM_GameLevelStep(benchmark::State& state) {
  using namespace ow;
  using namespace ow::game;
  Engine engine{EngineOptions{}};
  engine.AddSystem<Physics2DSystem>();
  engine.AddSystem<Physics3DSystem>();
  engine.AddSystem<TweenSystem>();
  Time::SetFixedDeltaTime(STEP);
  SceneManager::Register("Bench", [](Scene&) {});
  SceneManager::LoadScene("Bench");
  auto& pickaxes = DataAssets::Get<PickaxesDB>();
  pickaxes.data = {{1, BLOCK_HP, 3, 0, "bench", Color::White()}};
  pickaxes.RebuildDB();

  GameContext& context = GameContext::Of(engine);
  auto* killer = GameObject::Create("OreKiller")->AddComponent<OreKiller>();
  killer->playerData = &context.Get<PlayerData>();
  killer->db = &context.Get<DiggerBlocksDB>();
  killer->skillsData = &context.Get<PlayerSkillsData>();
  auto& cracks = context.Get<CracksCollection>();
  cracks.EnsureCracks();
  auto material = std::make_shared<Material>(Color::FromHex(0x8C7A66FF));
  GameObject* level = GameObject::Create("Level");
  for (int y = 0; y < GRID; ++y) {
    for (int x = 0; x < GRID; ++x) {
      if (InCave(x, y)) continue;
      GameObject* block = GameObject::Create("Block", &level->GetTransform());
      block->SetLayer(OreBox::BLOCK_LAYER);
      block->GetTransform().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
      block->AddComponent<BoxCollider2D>();
      auto* ore = block->AddComponent<OreBox>();
      ore->killer = killer;
      ore->cracksCollection = &cracks;
      GameObject* body = GameObject::Create("Body", &block->GetTransform());
      ore->mesh = body->AddComponent<MeshRenderer>();
      ore->shakeTarget = &body->GetTransform();
      ore->crack = GameObject::Create("Crack", &block->GetTransform())->AddComponent<SpriteRenderer>();
      ore->dmgFx = GameObject::Create("Flash", &block->GetTransform())->AddComponent<SpriteRenderer>();
      ore->SetData(1, BLOCK_HP, 5, material);
    }
  }
  GameObject* root = DiggerWheelBuilder::Build(context, nullptr);
  root->GetTransform().SetPosition({CENTER.x, CENTER.y, 0});
  auto* wheel = root->GetComponent<DiggerWheel>();
  if (!wheel) {
    state.SkipWithError("the wheel has no DiggerWheel");
    return;
  }
  wheel->startPosition = {CENTER.x, CENTER.y, 0};
  for (PickaxeIngame* slot : wheel->slots) {
    DiggerWheelBuilder::BuildPickaxeModel(1, Color::White(), slot->GetTransform().GetChild(0));
  }
  wheel->OnGameStart(nullptr, 10);
  // Long enough for the pair buffers and the tween pool to reach their steady size.
  for (int i = 0; i < 300; ++i) engine.Frame(STEP);
  auto damage = [level] {
    long taken = 0;
    for (Transform* block : level->GetTransform().Children()) {
      if (auto* ore = block->GetGameObject().GetComponent<OreBox>()) taken += BLOCK_HP - ore->HP();
    }
    return taken;
  };
  const long before = damage();
  for (auto _ : state) engine.Frame(STEP);
  // Each hit takes the pickaxe's 3 points, or 6 on a crit.
  state.counters["damagePerStep"] = static_cast<double>(damage() - before) / static_cast<double>(state.iterations());
  engine.Quit();
}
BENCHMARK(BM_GameLevelStep)->Unit(benchmark::kMicrosecond);

void BM_BareLevelStep(benchmark::State& state) {
  using ow::game::DiggerWheelBuilder;
  b2World world({0, -9.81f});
  b2BodyDef staticDef;
  b2Body* blocks = world.CreateBody(&staticDef);
  for (int y = 0; y < GRID; ++y) {
    for (int x = 0; x < GRID; ++x) {
      if (InCave(x, y)) continue;
      b2PolygonShape box;
      box.SetAsBox(0.5f, 0.5f, {static_cast<float>(x), static_cast<float>(y)}, 0);
      blocks->CreateFixture(&box, 0);
    }
  }
  b2BodyDef hubDef;
  hubDef.type = b2_dynamicBody;
  hubDef.gravityScale = 0;
  hubDef.fixedRotation = true;
  hubDef.position = {CENTER.x, CENTER.y};
  b2Body* hub = world.CreateBody(&hubDef);
  b2CircleShape circle;
  circle.m_radius = 0.55f;
  hub->CreateFixture(&circle, 1);
  // The spinner's kinematic body, without shapes, as the game has it.
  b2BodyDef spinnerDef;
  spinnerDef.type = b2_kinematicBody;
  spinnerDef.position = hubDef.position;
  world.CreateBody(&spinnerDef);
  std::vector<b2Body*> slots;
  for (int i = 0; i < DiggerWheelBuilder::SLOT_COUNT; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.allowSleep = false;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(DiggerWheelBuilder::SLOT_SIZE / 2, DiggerWheelBuilder::SLOT_SIZE / 2);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.isSensor = true;
    body->CreateFixture(&fd);
    slots.push_back(body);
  }
  float angle = 0;
  auto place = [&] {
    angle -= 250.0f * STEP * std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < DiggerWheelBuilder::SLOT_COUNT; ++i) {
      float a = angle + static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / DiggerWheelBuilder::SLOT_COUNT;
      slots[static_cast<size_t>(i)]->SetTransform({CENTER.x + DiggerWheelBuilder::RING_RADIUS * std::cos(a),
                                                   CENTER.y + DiggerWheelBuilder::RING_RADIUS * std::sin(a)},
                                                  a);
    }
  };
  for (int i = 0; i < 300; ++i) {
    place();
    world.Step(STEP, 8, 3);
  }
  int touching = 0;
  for (auto _ : state) {
    place();
    world.Step(STEP, 8, 3);
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
  }
  benchmark::DoNotOptimize(touching);
}
BENCHMARK(BM_BareLevelStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return ow::bench::RunWithRatio(argc, argv, "game level step / bare Box2D step", "BM_GameLevelStep",
                                 "BM_BareLevelStep", ", goal <= 1.3");
}
