#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/context/DataAssets.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/DiggerWheelBuilder.h"
#include "game/digging/InputControls.h"
#include "game/digging/WeaponVisual.h"
#include "game/merge/MergeBoardBuilder.h"
#include "game/merge/MergeController.h"
#include "tests/support/EngineTest.h"

namespace ow::game::test {

// Counts how often an event was raised and keeps its last integer parameter.
struct EventProbe : ScriptableEvent::IListener {
  int count = 0;
  int last = 0;
  void OnEvent(ScriptableEvent& e) override {
    ++count;
    last = e.IntParameter;
  }
};

// A lobby of its own: the wheel above the board, an orthographic camera on a 720 x 1280
// screen, 3D physics for the pointer ray, and a catalogue of eight pickaxes. Tests set
// the profile's list, call Open() and drag with real pointer input.
class MergeScene : public ow::test::EngineTest {
 protected:
  static constexpr int MAX_ID = 8;

  void InstallSystems(Engine& engine) override {
    engine.AddSystem<InputSystem>().SetOutputSize(720, 1280);
    engine.AddSystem<Physics3DSystem>();
    engine.AddSystem<PreferencesStore>(DataDir());
  }
  void SetUp() override {
    EngineTest::SetUp();
    auto& db = DataAssets::Get<PickaxesDB>();
    for (int id = 1; id <= MAX_ID; ++id) db.data.push_back({id, 10 * id, id, 0, "tier" + std::to_string(id)});
    db.RebuildDB();
    auto& skills = DataAssets::Get<PlayerSkillsData>();
    skills.luckyMerge = {0, 100};
    skills.luck = {0, 100};
    profile().OwnedWeapons.assign(PlayerData::OWNED_WEAPONS_LENGTH, 0);
    profile().Upgrades.assign(5, 0);
    profile().RevealedWeapons = {1, 1, 1};
    profile().CurrentWin = 1;
  }

  // Lower case to read like the fields they stand for in the many tests that use them.
  static PlayerData& profile() { return DataAssets::Get<PlayerData>(); }  // NOLINT(readability-identifier-naming)
  std::vector<int>& owned() { return profile().OwnedWeapons; }            // NOLINT(readability-identifier-naming)

  // A fresh lobby scene over the profile as it stands (the last one closes and saves).
  void Open() {
    OpenEmptyScene("Lobby" + std::to_string(++_opened));
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -20});
    camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8;
    camera->SetPixelSize(720, 1280);
    for (EventProbe* probe : {&gridChanges, &newMax, &giftClicks}) probe->count = probe->last = 0;
    GameContext& context = GameContext::Of(GetEngine());
    wheel = DiggerWheelBuilder::Build(context, &context.Get<InputControls>());
    wheel->GetTransform().SetPosition({0, 2.6f, 0});
    board = MergeBoardBuilder::Build(*wheel, context);
    mc = board.controller;
    for (auto* e : {mc->onGridChange, mc->onNewMaxWeapon, mc->onGiftBoxClick}) ASSERT_NE(e, nullptr);
    mc->onGridChange->Subscribe(&gridChanges);
    mc->onNewMaxWeapon->Subscribe(&newMax);
    mc->onGiftBoxClick->Subscribe(&giftClicks);
    Step();
  }

  Vector2 ScreenOf(Vector3 world) const {
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  Vector2 ScreenOfPlace(int index) const { return ScreenOf(board.places[static_cast<size_t>(index)]->Position()); }
  InputScript& Pointer() { return GetEngine().GetSystem<InputSystem>()->Script(); }

  // A finger: down on one point (reported by the lobby's touch area), a few moves, up on
  // the other; then the settle tweens run out.
  void DragScreen(Vector2 from, Vector2 to, bool reported = true) {
    if (reported) mc->OnControlPointerDown();
    Pointer().PointerDown(from);
    Step();
    for (int i = 1; i <= 3; ++i) {
      Pointer().PointerMove(from + (to - from) * (static_cast<float>(i) / 3.0f));
      Step();
    }
    Pointer().PointerUp(to);
    Step();
    StepSeconds(0.4f);
  }
  void Drag(int from, int to) { DragScreen(ScreenOfPlace(from), ScreenOfPlace(to)); }
  void Tap(int index) {
    mc->OnControlPointerDown();
    Pointer().PointerDown(ScreenOfPlace(index));
    Step();
    Pointer().PointerUp(ScreenOfPlace(index));
    Step();
  }

  // Every place holds an object exactly when its entry is non-zero, a pickaxe shows its
  // entry's id, and every object sits under its place's first child.
  void ExpectInvariant() const {
    for (int i = 0; i < MergeController::PLACE_COUNT; ++i) {
      int v = profile().OwnedWeapons[static_cast<size_t>(i)];
      GameObject* obj = mc->ObjectAt(i);
      EXPECT_EQ(obj != nullptr, v != 0) << "place " << i << " entry " << v;
      if (!obj) continue;
      EXPECT_TRUE(obj->ActiveSelf()) << i;
      if (mc->SourceCell() != i) {
        EXPECT_EQ(obj->GetTransform().Parent(), board.places[static_cast<size_t>(i)]->GetChild(0)) << i;
      }
      auto* visual = obj->GetComponent<WeaponVisual>();
      EXPECT_EQ(visual != nullptr, v > 0) << i;
      if (visual && v > 0) {
        EXPECT_EQ(visual->WeaponId(), v) << i;
      }
    }
  }

  Camera* camera = nullptr;
  GameObject* wheel = nullptr;
  MergeBoardParts board;
  MergeController* mc = nullptr;
  EventProbe gridChanges, newMax, giftClicks;

 private:
  int _opened = 0;
};

}  // namespace ow::game::test
