#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/UICanvas.h"
#include "game/catalogue/DiggingCatalogues.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/services/AnalyticsManager.h"
#include "tests/support/EngineTest.h"

namespace ow::game::test {

// An open scene with a save store, the shipped catalogues, a profile loaded on `level`
// the way start-up loads it, and a canvas for the screens.
class ProgressionFixture : public ow::test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
  void SetUp() override {
    EngineTest::SetUp();
    AnalyticsManager::ConnectToProfile();
    OpenEmptyScene();
    DiggingCatalogues::LoadAll(GameContext::Of(GetEngine()));
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<UICanvas>();
    canvas = &canvasObject->GetTransform();
  }

  PlayerData& LoadProfile(int level, int coins) {
    PreferencesStore::Instance().SetInt("current_win", level);
    PreferencesStore::Instance().SetInt("coins", coins);
    PlayerData& profile = DataAssets::Get<PlayerData>();
    profile.LoadLocalData();
    AnalyticsManager::Initialize();
    return profile;
  }

  Transform* canvas = nullptr;
};

}  // namespace ow::game::test
