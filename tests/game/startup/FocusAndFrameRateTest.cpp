/*
 * Checks that the frame rate choice and the player's profile reach the preferences store at the
 * right moments. OpenSettings() rebuilds the scene of a fresh start, so a choice made through
 * ChangeMode() can be followed across Restart(), which keeps the data directory. The focus tests
 * drive WindowFocusChecker from the engine's side, through NotifyFocus(), Quit() or a scripted
 * press, and read the outcome from the logs, the time scale and the stored keys.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/settings/BatteryUI.h"
#include "game/settings/TargetFrameRate.h"
#include "game/startup/WindowFocusChecker.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class FocusAndFrameRateTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    engine.AddSystem<InputSystem>();
    engine.AddSystem<PreferencesStore>(DataDir());
  }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
  WindowFocusChecker* AddChecker() {
    auto* checker = GameObject::Create("Focus")->AddComponent<WindowFocusChecker>();
    checker->playerData = &DataAssets::Get<PlayerData>();
    return checker;
  }
  // The scene of a fresh start: the stored choice is applied after the checker's 60.
  TargetFrameRate* OpenSettings() {
    OpenEmptyScene();
    GameObject* app = GameObject::Create("Application");
    auto* rate = app->AddComponent<TargetFrameRate>();
    app->AddComponent<WindowFocusChecker>();
    Step();
    return rate;
  }
};

TEST_F(FocusAndFrameRateTest, FrameRateChoiceSurvivesARestart) {
  TargetFrameRate* rate = OpenSettings();
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  EXPECT_EQ(Time::VSyncCount(), 0);
  EXPECT_FALSE(rate->IsBatterySavingMode());
  rate->ChangeMode();
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  EXPECT_TRUE(rate->IsBatterySavingMode());
  // Nothing here asks for a save, so ChangeMode() itself must have flushed the choice; a pending
  // change could be lost at the restart.
  EXPECT_FALSE(PreferencesStore::Instance().HasPendingChanges());

  Restart();
  rate = OpenSettings();
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  // Going back to 60 matters because 60 is also the rate without a stored choice: the last restart
  // shows that the stored 30 was replaced.
  rate->ChangeMode();
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  Restart();
  OpenSettings();
  EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST_F(FocusAndFrameRateTest, BatterySwitchShowsAndTogglesTheMode) {
  TargetFrameRate* rate = OpenSettings();
  GameObject* panel = GameObject::Create("Settings");
  // The panel stays inactive while the mode changes, so the switch must read the current mode when
  // it is shown, not when it is added.
  panel->SetActive(false);
  auto* battery = panel->AddComponent<BatteryUI>();
  battery->targetFrameRate = rate;
  rate->ChangeMode();
  panel->SetActive(true);
  EXPECT_TRUE(battery->IsSwitchOn());
  battery->OnSwitchClick();
  EXPECT_FALSE(battery->IsSwitchOn());
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  EXPECT_EQ(PreferencesStore::Instance().GetInt("target_fps"), 60);
}

TEST_F(FocusAndFrameRateTest, LosingFocusOrQuittingSavesAndFlushes) {
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "focus loss");
    Restart();
    OpenEmptyScene();
    WindowFocusChecker* checker = AddChecker();
    DataAssets::Get<PlayerData>().LoadLocalData();
    Step();
    // Cleared after the profile has loaded, so the count and the first text below belong to the
    // quit or focus loss alone.
    Logs().Clear();
    if (quit)
      GetEngine().Quit();
    else
      GetEngine().NotifyFocus(false);
    EXPECT_FALSE(checker->IsFocus());
    EXPECT_EQ(Logs().Count("Local Data Saved"), 1);
    if (quit) {
      EXPECT_EQ(Logs().Texts().front(), "Application Quit");
    }
    // A second store over the same directory sees only what was written out, and the default of -1
    // tells a missing key from a stored 1.
    PreferencesStore reader(DataDir());
    EXPECT_EQ(reader.GetInt("current_win", -1), 1);
  }
}

TEST_F(FocusAndFrameRateTest, NothingIsSavedBeforeTheProfileIsLoaded) {
  AddChecker();
  GetEngine().NotifyFocus(false);
  EXPECT_EQ(Logs().Count("Local Data Saved"), 0);
  EXPECT_FALSE(PreferencesStore::Instance().HasKey("current_win"));
}

TEST_F(FocusAndFrameRateTest, PressWhileUnfocusedRegainsFocusWithoutSaving) {
  WindowFocusChecker* checker = AddChecker();
  DataAssets::Get<PlayerData>().LoadLocalData();
  Step();
  EXPECT_FALSE(checker->IsFocus());  // no focus report yet
  Time::SetTimeScale(0.25f);         // as a paused game would be
  FindSystem<InputSystem>()->Script().PointerDown({10, 10});
  Logs().Clear();
  Step();
  EXPECT_TRUE(checker->IsFocus());
  EXPECT_EQ(Time::TimeScale(), 1);  // the ads manager was told
  EXPECT_EQ(Logs().Count("Local Data Saved"), 0);

  // Focused already: a press changes nothing.
  Time::SetTimeScale(0.25f);
  // The pointer is still down from the first press, so it is released first and pressed again a
  // frame later; Step(2) covers both.
  FindSystem<InputSystem>()->Script().PointerUp().At(1).PointerDown({10, 10});
  Step(2);
  EXPECT_EQ(Time::TimeScale(), 0.25f);
}

}  // namespace
}  // namespace ow::game
