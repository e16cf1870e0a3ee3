#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "tests/support/EngineTest.h"

namespace ow::game::test {

// An open empty scene over fresh data assets, a save store in the test's folder, the
// real pickaxe catalogue and a loaded first-start profile.
class LobbyFixture : public ow::test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
  void SetUp() override {
    EngineTest::SetUp();
    DataAssets::Get<PickaxesDB>().Load();
    Profile().LoadLocalData();
    OpenEmptyScene();
  }

  static PlayerData& Profile() { return DataAssets::Get<PlayerData>(); }
  static GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
  }
};

}  // namespace ow::game::test
