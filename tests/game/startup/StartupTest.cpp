/*
 * Runs the launch scene frame by frame and checks what it leaves behind: the opened "Main" scene,
 * a loaded profile, the services' state and the logs. Scenes are registered by name in SetUp(),
 * and LaunchToMain() then steps the engine until the loader has handed over to "Main". The
 * services are steered through ServicesCore::StandIn(), whose settings must be in place before the
 * first frame starts the loader. Later tests go on from the open lobby to leave the game, return
 * from results or reset the profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/profile/SecretButton.h"
#include "game/feedback/SoundManager.h"
#include "game/feedback/Vibrator.h"
#include "game/services/AnalyticsManager.h"
#include "game/startup/ApplicationLoader.h"
#include "game/startup/GameScenes.h"
#include "game/startup/SceneChanger.h"
#include "game/startup/ServicesCore.h"
#include "game/startup/WindowFocusChecker.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class StartupTest : public test::EngineTest {
 protected:
  // Main holds the level, whose blocks and wheel live in the physics worlds.
  void InstallSystems(Engine& engine) override {
    engine.AddSystem<PreferencesStore>(DataDir());
    engine.AddSystem<Physics2DSystem>();
    engine.AddSystem<Physics3DSystem>();
  }
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameScenes();
  }

  // Runs the launch scene until "Main" is open; returns the bar's texts frame by frame.
  std::vector<std::string> LaunchToMain() {
    SceneManager::LoadScene("ApplicationLaunch");
    std::vector<std::string> shown;
    // The limit of 60 frames ends a launch that never reaches "Main"; the scene name is then
    // checked by the tests, which fail instead of hanging.
    for (int frame = 0; frame < 60 && GetEngine().ActiveScene().Name() != "Main"; ++frame) {
      Step();
      // Looked up anew after each step, because the loader goes away with the launch scene when
      // "Main" replaces it.
      if (auto* loader = GetEngine().ActiveScene().FindComponent<ApplicationLoader>()) {
        const std::string& text = loader->fillValue->GetText();
        // A percentage that stays for several frames is kept once, so the list does not depend on
        // how long each one is shown.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
      }
    }
    return shown;
  }
};

TEST_F(StartupTest, LoadingBarShowsRoundedPercentagesAndWidth) {
  SceneManager::LoadScene("ApplicationLaunch");  // built and enabled; starts on the first frame
  auto* loader = GetEngine().ActiveScene().FindComponent<ApplicationLoader>();
  ASSERT_NE(loader, nullptr);
  ASSERT_TRUE(loader->fillImage && loader->fillValue);
  RectTransform& fill = *loader->fillImage;
  // The fill has no width yet, so the full width has to come from MaxWidth() and not from the
  // bar's present size.
  const float fullWidth = loader->MaxWidth();
  const float height = fill.Size().y;
  EXPECT_GT(fullWidth, 0);
  EXPECT_EQ(fill.Size().x, 0);
  EXPECT_EQ(loader->fillValue->GetText(), "0%");

  struct Case {
    float progress;
    const char* text;
    float share;
  };
  // Exact halves go to the even neighbour: 12.5 shows as 12% but 37.5 as 38%. The width follows
  // the unrounded share, so 0.005 still gives a sliver beside "0%".
  const Case cases[] = {
      {0.125f, "12%", 0.125f}, {0.375f, "38%", 0.375f}, {0.9f, "90%", 0.9f}, {0.005f, "0%", 0.005f}, {1, "100%", 1},
  };
  for (const Case& c : cases) {
    loader->ShowProgress(c.progress);
    EXPECT_EQ(loader->fillValue->GetText(), c.text) << c.progress;
    EXPECT_NEAR(fill.Size().x, c.share * fullWidth, 1e-3f) << c.progress;
    EXPECT_EQ(fill.Size().y, height);
  }
}

TEST_F(StartupTest, LaunchLoadsTheProfileAndOpensMain) {
  const std::vector<std::string> shown = LaunchToMain();
  ASSERT_EQ(GetEngine().ActiveScene().Name(), "Main");
  // "Main" is built in four steps, a quarter of 90 % each; the frame that shows 90 %
  // ends with "Main" replacing the launch scene.
  EXPECT_EQ(shown, (std::vector<std::string>{"0%", "22%", "45%", "67%"}));
  EXPECT_TRUE(ApplicationLoader::IsMobile());
  EXPECT_TRUE(DataAssets::Get<PlayerData>().IsLoaded());
  EXPECT_EQ(AnalyticsManager::GetPlayerData(), &DataAssets::Get<PlayerData>());
  EXPECT_GT(DataAssets::Get<PickaxesDB>().GetMaxId(), 1);  // the catalogue was read and indexed
  EXPECT_TRUE(ServicesCore::IsInitialized());
  EXPECT_EQ(ServicesCore::Environment(), "production");
  EXPECT_EQ(Logs().Count("LOGGER: game_start"), 1);
  EXPECT_TRUE(Logs().Contains("Local Data Load Start"));
  EXPECT_TRUE(Logs().Errors().empty()) << Logs().Errors().front();
  EXPECT_NE(GetEngine().ActiveScene().FindComponent<WindowFocusChecker>(), nullptr);
  EXPECT_TRUE(DataAssets::Get<SceneChanger>().IsInLobby());

  // Back to the lobby from the results screen: "Main" is built afresh.
  GameObject* marker = GetEngine().ActiveScene().Find("LobbyWorld");
  ASSERT_NE(marker, nullptr);
  // Both scenes have an object of this name, so finding one proves nothing; the Ref turns false
  // when the first is destroyed, where the raw pointer would dangle.
  const Ref<GameObject> old(marker);
  DataAssets::Get<SceneChanger>().GoToLobby();
  Step();
  EXPECT_FALSE(old);
  EXPECT_NE(GetEngine().ActiveScene().Find("LobbyWorld"), nullptr);
  // Still one: building the lobby again must not report a second game start.
  EXPECT_EQ(Logs().Count("LOGGER: game_start"), 1);
}

TEST_F(StartupTest, ServicesFailureIsLoggedAndTheStartGoesOn) {
  struct Case {
    const char* name;
    std::string startFailure, initFailure, environment;
    std::string expectedError;
  };
  // Each way of failing ends in exactly one error, with the text of the failure itself or, for an
  // empty environment name, one from ServicesCore.
  const Case cases[] = {
      {"fails while starting", "services: cannot start", "", "production", "services: cannot start"},
      {"fails while awaited", "", "services: no project for this environment", "production",
       "services: no project for this environment"},
      {"no environment", "", "", "", "ServicesCore: the environment name is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Both fields are assigned on every pass, after the restart, so a failure set for one case
    // cannot carry over into the next.
    ServicesCore::StandIn().startFailure = c.startFailure;
    ServicesCore::StandIn().initFailure = c.initFailure;
    Logs().Clear();
    // Scenes are loaded by name, so they are registered for the restarted engine before the first
    // load.
    RegisterGameScenes();
    SceneManager::LoadScene("ApplicationLaunch");
    // The scene is built by the load but starts on the first frame, so a value set between the two
    // is the one the loader uses.
    GetEngine().ActiveScene().FindComponent<ApplicationLoader>()->environment = c.environment;
    for (int frame = 0; frame < 60 && GetEngine().ActiveScene().Name() != "Main"; ++frame) Step();
    EXPECT_EQ(GetEngine().ActiveScene().Name(), "Main");
    EXPECT_EQ(Logs().Errors(), std::vector<std::string>{c.expectedError});
    EXPECT_FALSE(ServicesCore::IsInitialized());
    EXPECT_EQ(Logs().Count("LOGGER: game_start"), 1);
  }
}

TEST_F(StartupTest, SlowServicesDoNotHoldUpTheSceneLoad) {
  // Far more than the 65 frames this test can run at most (60 in LaunchToMain() and 5 after it),
  // so reaching "Main" shows that the load does not wait for the services.
  ServicesCore::StandIn().framesToComplete = 1000;
  LaunchToMain();
  EXPECT_EQ(GetEngine().ActiveScene().Name(), "Main");
  EXPECT_FALSE(ServicesCore::IsInitialized());
  Step(5);
  EXPECT_TRUE(Logs().Errors().empty());
}

TEST_F(StartupTest, FirstStartCreatesTheProfileAndLeavingSavesIt) {
  LaunchToMain();
  ASSERT_EQ(GetEngine().ActiveScene().Name(), "Main");
  // Losing focus is the only trigger here; no save is called directly, and the flush must be part
  // of it.
  GetEngine().NotifyFocus(false);
  EXPECT_EQ(Logs().Count("Local Data Saved"), 1);
  EXPECT_FALSE(PreferencesStore::Instance().HasPendingChanges());
  // Reads the directory through a separate store, so values held only in the running store's
  // memory would show up as -1.
  PreferencesStore reader(DataDir());
  EXPECT_EQ(reader.GetInt("current_win", -1), 1);
  EXPECT_EQ(reader.GetInt("coins", -1), 200);
  EXPECT_EQ(reader.GetString("owned_weapons"), "0_0_0_0_0_0_0_0_0_1_0_0_0_0_0_0_0");
}

TEST_F(StartupTest, HiddenResetTurnsTheSwitchesBackOnAtOnce) {
  LaunchToMain();
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  sound->TurnSoundOn(false);
  Vibrator::Enable(false);
  // Both switches must really be off first, or finding them on after the reset would prove
  // nothing.
  ASSERT_FALSE(sound->IsSoundOn());
  ASSERT_FALSE(Vibrator::IsEnabled());

  auto* button = GameObject::Create("Secret")->AddComponent<SecretButton>();
  button->playerData = &DataAssets::Get<PlayerData>();
  // The loop is long enough to set off the reset; the log line is asserted before the switches are
  // looked at.
  for (int click = 0; click < 100; ++click) button->OnClick();
  ASSERT_TRUE(Logs().Contains("PLAYER RESET!"));
  // The same manager as before, with no restart or scene load in between: the reset has to reach
  // live objects, not just the stored values.
  EXPECT_TRUE(sound->IsSoundOn());
  EXPECT_TRUE(Vibrator::IsEnabled());
  EXPECT_EQ(AnalyticsManager::GetPlayerData(), &DataAssets::Get<PlayerData>())
      << "the reloaded profile is still the one reported";
}

}  // namespace
}  // namespace ow::game
