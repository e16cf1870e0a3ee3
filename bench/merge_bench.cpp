// The lobby's merge board: one whole frame while a pickaxe is dragged across the board
// and the wheel (the pointer ray against the ground, the place under the finger, the
// marker, the held model following the finger).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/DiggerWheelBuilder.h"
#include "game/digging/InputControls.h"
#include "game/merge/MergeBoardBuilder.h"

namespace {

using ow::game::DataAssets;

// Passed to Engine::Frame as the length of each simulated frame in seconds; the timed loop runs
// these frames back to back without waiting for real time.
constexpr float FRAME = 1.0f / 60.0f;

// The constructor builds the whole scene and runs its first frame, so a benchmark can send pointer
// input as soon as it has a Lobby.
struct Lobby {
  std::unique_ptr<ow::Engine> owner = std::make_unique<ow::Engine>(ow::EngineOptions{});
  // Bound to the object owner holds, so owner has to stay declared above it: members are
  // initialised in declaration order. Once the destructor has reset owner, this reference must not
  // be used.
  ow::Engine& engine = *owner;
  ow::InputSystem* input = nullptr;
  ow::Camera* camera = nullptr;
  ow::game::MergeBoardParts board;

  Lobby() {
    input = &engine.AddSystem<ow::InputSystem>();
    engine.AddSystem<ow::Physics2DSystem>();
    input->SetOutputSize(720, 1280);
    engine.AddSystem<ow::Physics3DSystem>();
    engine.AddSystem<ow::TweenSystem>();
    ow::SceneManager::Register("Lobby", [](ow::Scene&) {});
    ow::SceneManager::LoadScene("Lobby");
    auto& db = DataAssets::Get<ow::game::PickaxesDB>();
    for (int id = 1; id <= 16; ++id) db.data.push_back({id, 10, 1, 0, "tier", ow::Color::White()});
    // Runs after the sixteen rows are in. The profile below names ids 1 to 7, which all have a
    // row, and 0, which has none.
    db.RebuildDB();
    auto& profile = DataAssets::Get<ow::game::PlayerData>();
    profile.OwnedWeapons = {1, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 0, 0, 0, 0, 0, 0};
    profile.Upgrades.assign(5, 0);
    ow::GameObject* eye = ow::GameObject::Create("Main Camera");
    eye->GetTransform().SetPosition({0, 0, -20});
    camera = eye->AddComponent<ow::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8;
    // The same 720 x 1280 as the input system's output size, so points from ScreenOf can be handed
    // to the input script unchanged.
    camera->SetPixelSize(720, 1280);
    ow::game::GameContext& context = ow::game::GameContext::Of(engine);
    ow::GameObject* wheel = ow::game::DiggerWheelBuilder::Build(context, &context.Get<ow::game::InputControls>());
    wheel->GetTransform().SetPosition({0, 3.7f, 0});
    board = ow::game::MergeBoardBuilder::Build(*wheel, context);
    engine.Frame(FRAME);
  }
  // The scene goes first: its board still points at the pools in the data assets.
  ~Lobby() { owner.reset(); }
  Lobby(const Lobby&) = delete;
  Lobby& operator=(const Lobby&) = delete;
  // Projects a board place to pixels and drops the depth. The index is not checked, so it must be
  // below the number of places.
  ow::Vector2 ScreenOf(int index) const {
    ow::Vector3 s = camera->WorldToScreenPoint(board.places[static_cast<size_t>(index)]->Position());
    return {s.x, s.y};
  }
};

void BM_BoardFrameWhileDragging(benchmark::State& state) {
  Lobby lobby;
  // The drag is started before the timed loop: press on place 0, then one frame to take the press
  // in. No release follows, so the pointer stays down for the whole run.
  lobby.board.controller->OnControlPointerDown();
  lobby.input->Script().PointerDown(lobby.ScreenOf(0));
  lobby.engine.Frame(FRAME);
  ow::Vector2 a = lobby.ScreenOf(2), b = lobby.ScreenOf(12);
  int i = 0;
  for (auto _ : state) {
    // Sweeps from a towards b in 60 steps, then jumps back to a: i = 30 gives t = 0.5, i = 59
    // gives about 0.983, and i = 60 gives 0 again.
    float t = static_cast<float>(i++ % 60) / 60.0f;
    lobby.input->Script().PointerMove(a + (b - a) * t);
    lobby.engine.Frame(FRAME);
  }
  benchmark::DoNotOptimize(lobby.board.controller->SourceCell());
}
BENCHMARK(BM_BoardFrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
