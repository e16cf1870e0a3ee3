// The settings screen as a player meets it: opened from the main screen, its choices
// kept across a restart of the game.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/SoundManager.h"
#include "game/feedback/Vibrator.h"
#include "game/localization/LocalizationLoader.h"
#include "game/localization/LocalizationManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/startup/GameScenes.h"
#include "game/startup/SceneChanger.h"
#include "game/startup/ServicesCore.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/SwitchButton.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// Plays the settings screen through its buttons and reads the outcome from the screens, the
// switches and the game's own services. A test launches into Main, opens the settings and clicks;
// to prove that a choice was kept, it restarts over the same save folder and launches again.
// Controls on the settings screen can be clicked only after it has been opened, because Click
// demands an object active in the hierarchy. Only the preferences system is installed, as no test
// here needs input or physics.
class SettingsFlowTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameScenes();
  }
  // As the host starts the game: the scenes, then the player's language.
  void StartAgain() {
    Restart();
    RegisterGameScenes();
    LocalizationLoader::LoadLanguage("");
  }
  void LaunchToMain() {
    SceneManager::LoadScene("ApplicationLaunch");
    for (int frame = 0; frame < 120 && SceneManager::GetActiveScene().Name() != "Main"; ++frame) Step();
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "Main");
    // Kept short: the fade test expects the fader to be still above half opacity when this
    // returns.
    Step(2);
  }
  static GameObject* Find(const char* name) { return SceneManager::GetActiveScene().Find(name); }
  void Click(const char* name) {
    GameObject* object = Find(name);
    ASSERT_NE(object, nullptr) << name;
    // Invoking onClick goes past touch handling, so this check stands in for the player having to
    // see the button.
    ASSERT_TRUE(object->ActiveInHierarchy()) << name;
    object->GetComponent<Button>()->onClick.Invoke();
    Step();
  }
  static bool SwitchOn(const char* name) { return Find(name)->GetComponent<SwitchButton>()->IsOn(); }
};

TEST_F(SettingsFlowTest, TheSettingsOpenFromTheMainScreenAndCloseBackToIt) {
  LaunchToMain();
  EXPECT_TRUE(Find("LobbyScreen")->ActiveSelf());
  EXPECT_FALSE(Find("SettingsScreen")->ActiveSelf());
  Click("SettingsButton");
  EXPECT_TRUE(Find("SettingsScreen")->ActiveSelf());
  EXPECT_FALSE(Find("LobbyScreen")->ActiveSelf());
  Click("CloseButton");
  EXPECT_TRUE(Find("LobbyScreen")->ActiveSelf());
  auto* controller = SceneManager::GetActiveScene().FindComponent<ModalScreensController>();
  // Closing has to drop the settings entry from the history; going back by adding a second Lobby
  // entry would fail here.
  EXPECT_EQ(controller->History(), std::vector<ScreenType>{ScreenType::Lobby});
}

TEST_F(SettingsFlowTest, SwitchesTurnedOffStayOffAfterARestart) {
  LaunchToMain();
  Click("SettingsButton");
  // The starting states matter: each switch is flipped away from its default, so after the restart
  // a default value cannot be mistaken for a saved one.
  EXPECT_TRUE(SwitchOn("SoundSwitch"));
  EXPECT_TRUE(SwitchOn("VibrationSwitch"));
  EXPECT_FALSE(SwitchOn("BatterySwitch"));
  Click("SoundSwitch");
  Click("VibrationSwitch");
  Click("BatterySwitch");
  EXPECT_FALSE(SwitchOn("SoundSwitch"));
  EXPECT_FALSE(SoundManager::Instance()->IsSoundOn());

  StartAgain();
  LaunchToMain();
  // Read before the settings screen is opened, so the launch alone must have applied the saved
  // choices.
  EXPECT_FALSE(SoundManager::Instance()->IsSoundOn());
  EXPECT_FALSE(Vibrator::IsEnabled());
  // Compares the rate in force with the stored one instead of a fixed number; the fallback 0
  // applies only if the key was never written.
  EXPECT_EQ(Time::TargetFrameRate(), PreferencesStore::Instance().GetInt("target_fps", 0));
  Click("SettingsButton");
  EXPECT_FALSE(SwitchOn("SoundSwitch"));
  EXPECT_FALSE(SwitchOn("VibrationSwitch"));
  EXPECT_TRUE(SwitchOn("BatterySwitch"));
}

TEST_F(SettingsFlowTest, TheLanguageStepsThroughTheListAndIsKept) {
  LaunchToMain();
  Click("SettingsButton");
  // The steps below are relative to this language, so a different start would make their results
  // meaningless.
  ASSERT_EQ(LocalizationManager::GetLanguage(), "EN");
  Click("LanguageNext");
  EXPECT_EQ(LocalizationManager::GetLanguage(), "TR");
  Click("LanguagePrevious");
  // The first step back undoes the step to TR and returns to EN; this one moves on to RU, the head
  // of the list.
  Click("LanguagePrevious");
  EXPECT_EQ(LocalizationManager::GetLanguage(), "RU");
  Click("LanguagePrevious");  // wraps to the end of the list
  EXPECT_EQ(LocalizationManager::GetLanguage(), "AR");

  StartAgain();
  LaunchToMain();
  // Checked without visiting the settings, so the language has to come from the restart itself.
  EXPECT_EQ(LocalizationManager::GetLanguage(), "AR");
}

TEST_F(SettingsFlowTest, EveryLoadOfTheMainSceneFadesInFromBlack) {
  LaunchToMain();
  // The first pass looks at the load made by the launch, the second at the one GoToLobby asks for
  // at the end of the first pass.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    // Looked up anew in each pass, because a reload builds the scene's objects again and a pointer
    // from the earlier load would be stale.
    GameObject* fader = Find("SceneFader");
    ASSERT_NE(fader, nullptr);
    EXPECT_TRUE(fader->ActiveSelf());
    EXPECT_GT(fader->GetComponent<CanvasGroup>()->alpha, 0.5f);  // a few frames into the fade
    StepSeconds(0.3f);
    EXPECT_FALSE(fader->ActiveSelf());
    DataAssets::Get<SceneChanger>().GoToLobby();
    Step(2);
  }
}

TEST_F(SettingsFlowTest, TheHiddenButtonResetsTheProfileAtItsHundredthClick) {
  LaunchToMain();
  // A new profile starts with 200 coins, so this makes the 700 expected below.
  DataAssets::Get<PlayerData>().AddCoins(500, true);
  Click("SettingsButton");
  // Invoked without Click, so no frame is stepped between the presses; 99 of them must leave the
  // coins untouched.
  for (int i = 0; i < 99; ++i) Find("SecretButton")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(DataAssets::Get<PlayerData>().Coins, 700);
  Click("SecretButton");
  // Asks only that the added coins are gone, so the test does not depend on the exact amount a
  // reset profile holds.
  EXPECT_LT(DataAssets::Get<PlayerData>().Coins, 700);
}

}  // namespace
}  // namespace ow::game
