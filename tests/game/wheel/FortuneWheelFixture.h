#pragma once

#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/UICanvas.h"
#include "game/context/DataAssets.h"
#include "game/wheel/FortuneWheelManager.h"
#include "tests/support/EngineTest.h"

namespace ow::game::test {

// A save store, the shipped wheel and a UTC date held still at START plus whole seconds.
class FortuneWheelFixture : public ow::test::EngineTest {
 protected:
  static constexpr WallClock::Date START{std::chrono::sys_days{std::chrono::year{2027} / 1 / 3} +
                                         std::chrono::hours{12}};

  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
  void SetUp() override {
    At(0);
    EngineTest::SetUp();
    OpenEmptyScene();
    manager = &DataAssets::Get<FortuneWheelManager>();
    manager->Load();
  }
  void At(int seconds) { SetDate(START + std::chrono::seconds{seconds}); }

  FortuneWheelManager* manager = nullptr;
};

}  // namespace ow::game::test
