// The game as a player meets it: launch, the main scene, leaving and coming back.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/services/AnalyticsManager.h"
#include "game/startup/GameScenes.h"
#include "game/startup/ServicesCore.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class StartupFlowTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameScenes();
  }
  // The app closes (quit notifications run) and starts again over the same save folder.
  void StartAgain() {
    Restart();
    RegisterGameScenes();
  }
  bool LaunchToMain() {
    SceneManager::LoadScene("ApplicationLaunch");
    for (int frame = 0; frame < 120 && SceneManager::GetActiveScene().Name() != "Main"; ++frame) Step();
    return SceneManager::GetActiveScene().Name() == "Main";
  }
  PlayerData& Profile() { return DataAssets::Get<PlayerData>(); }
};

TEST_F(StartupFlowTest, FirstStartSavesOnFocusLossAndTheNextStartReadsItBack) {
  ASSERT_TRUE(LaunchToMain());
  EXPECT_EQ(Profile().CurrentWin, 1);
  EXPECT_EQ(Profile().Coins, 200);
  EXPECT_EQ(Profile().DaysReg(), 0);

  Profile().AddCoins(55, false);  // in memory only until the next save point
  GetEngine().NotifyFocus(false);
  {
    PreferencesStore disk(DataDir());  // a second reader sees only what was committed
    EXPECT_EQ(disk.GetInt("coins", -1), 255);
    EXPECT_EQ(disk.GetInt("current_win", -1), 1);
    EXPECT_EQ(disk.GetString("upgrades"), "0_0_0_0_0");
    EXPECT_TRUE(disk.HasKey("PREFS_DAYS_REG"));
  }

  StartAgain();
  EXPECT_EQ(Profile().Coins, 0) << "a new process starts from the initial values";
  ASSERT_TRUE(LaunchToMain());
  EXPECT_EQ(Profile().Coins, 255);
  EXPECT_EQ(Profile().OwnedWeapons.size(), 17u);
  EXPECT_EQ(Profile().OwnedWeapons[9], 1);
}

TEST_F(StartupFlowTest, QuittingWithoutAFocusLossStillSaves) {
  ASSERT_TRUE(LaunchToMain());
  Profile().AddCoins(7, false);
  StartAgain();  // quits the first run
  ASSERT_TRUE(LaunchToMain());
  EXPECT_EQ(Profile().Coins, 207);
}

}  // namespace
}  // namespace ow::game
