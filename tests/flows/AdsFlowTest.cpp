// An interstitial over Main's real lobby and level, as a windowed run shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/DiggerWheel.h"
#include "game/level/DigLevelController.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/StandInAdNetwork.h"
#include "game/services/StandInAdOverlay.h"
#include "game/startup/GameScenes.h"
#include "game/startup/ServicesCore.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class AdsFlowTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    engine.AddSystem<PreferencesStore>(DataDir());
    engine.AddSystem<InputSystem>().SetOutputSize(720, 1280);
    engine.AddSystem<Physics2DSystem>();
    engine.AddSystem<Physics3DSystem>();
  }
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameScenes();
  }
  // The lobby of `level` with a wooden pickaxe on the wheel and no wait for interstitials.
  void LaunchAtLevel(int level, int attempt = 3) {
    // Written before the launch scene loads, because the launch takes the profile from these keys.
    PreferencesStore& store = PreferencesStore::Instance();
    store.SetInt("current_win", level);
    store.SetInt("current_attempt", attempt);
    store.SetString("owned_weapons", "0_0_0_0_0_0_0_0_0_1_0_0_0_0_0_0_0");
    SceneManager::LoadScene("ApplicationLaunch");
    // The 120-frame limit keeps a launch that never reaches Main from looping forever; the
    // assertion below then reports it.
    for (int frame = 0; frame < 120 && SceneManager::GetActiveScene().Name() != "Main"; ++frame) Step();
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "Main");
    StepSeconds(1.5f);  // the fade-in takes touches until it has cleared
    Ads().adsCooldown = 0;
    StandIn().showOverlay = true;
  }
  static AdsManager& Ads() { return DataAssets::Get<AdsManager>(); }
  // The reference cast throws std::bad_cast if the manager holds another kind of network, so a
  // wrong setup cannot pass unnoticed.
  static StandInAdNetwork& StandIn() { return dynamic_cast<StandInAdNetwork&>(Ads().Network()); }
  static PlayerData& Profile() { return DataAssets::Get<PlayerData>(); }
  void Click(const std::string& name) {
    GameObject* object = SceneManager::GetActiveScene().Find(name);
    ASSERT_NE(object, nullptr) << name;
    // Runs the handlers directly, so neither the button's position nor anything drawn over it
    // matters here.
    object->GetComponent<Button>()->onClick.Invoke();
  }
  static std::vector<Rect> ActiveButtons() {
    std::vector<Rect> rects;
    std::vector<Button*> buttons;
    for (GameObject* root : SceneManager::GetActiveScene().RootObjects()) root->GetComponentsInChildren(buttons);
    for (Button* button : buttons)
      if (auto* rect = button->GetComponent<RectTransform>()) rects.push_back(rect->ScreenRect());
    return rects;
  }
};

TEST_F(AdsFlowTest, InterstitialHoldsTheLevelStillUntilClosedAndItsCloseButtonCoversNoLobbyButton) {
  // Starts exactly on the threshold, so the test also fixes that the first ad level itself shows
  // an interstitial.
  LaunchAtLevel(Ads().minInterWin);
  // Copied before the start is pressed, while the lobby is still up; the rectangles stay
  // comparable after its buttons have gone.
  const std::vector<Rect> lobbyButtons = ActiveButtons();
  ASSERT_FALSE(lobbyButtons.empty());

  InputScript& keys = GetEngine().GetSystem<InputSystem>()->Script();
  // Pressed before the level starts and not released, so a level that ran behind the advertisement
  // would move the player away from heldAt.
  keys.KeyDown(KeyCode::RightArrow);
  Step();
  Click("StartButton");
  Step();
  ASSERT_TRUE(StandIn().IsShowingInterstitial());
  auto* close = StandIn().Overlay()->GetComponentInChildren<StandInAdOverlay>();
  ASSERT_NE(close, nullptr);
  const Rect closeRect = close->GetComponent<RectTransform>()->ScreenRect();
  for (const Rect& button : lobbyButtons) EXPECT_FALSE(Overlap(closeRect, button));

  auto* level = SceneManager::GetActiveScene().FindComponent<DigLevelController>();
  ASSERT_TRUE(level && level->player);
  const Vector3 heldAt = level->player->GetTransform().Position();
  const int coins = Profile().Coins;
  StepSeconds(3);  // the arrow key is still held behind the advertisement
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(AudioListener::IsPaused());
  EXPECT_EQ(level->player->GetTransform().Position(), heldAt);
  EXPECT_EQ(Profile().Coins, coins);
  AdsManager::OnAppFocus(true);  // regaining focus does not let the level run behind it
  EXPECT_EQ(Time::TimeScale(), 0);

  StandIn().Close();
  // Checked without a step in between: Close itself has to restore time and sound, not a later
  // frame.
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(AudioListener::IsPaused());
  StepSeconds(1);
  // The same held key now moves the player, which shows that the standstill above came from the
  // pause and not from dead input.
  EXPECT_NE(level->player->GetTransform().Position(), heldAt);
}

TEST_F(AdsFlowTest, StartShowsAnInterstitialOnlyFromItsLevelAndNeverInTheTutorial) {
  // The last two cases share level 1 and a threshold of 1, so the level rule lets both through and
  // only the attempt, 0 against 3, decides. The first keeps the shipped threshold and stays below
  // it at level 19.
  const struct {
    const char* name;
    int level;
    int attempt;
    int minInterWin;  // 0: the shipped setting
    bool shown;
  } cases[] = {
      {"below the first ad level", 19, 3, 0, false},
      {"the tutorial's start", 1, 0, 1, false},
      {"a later start of level 1", 1, 3, 1, true},
  };
  bool first = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp has already prepared the first case. Later ones restart and register the scenes again,
    // and LaunchAtLevel overwrites the level, attempt and weapons left in the save.
    if (!first) {
      Restart();
      RegisterGameScenes();
    }
    first = false;
    LaunchAtLevel(c.level, c.attempt);
    // Lowered after the launch but before the click, since the start is where the threshold
    // counts.
    if (c.minInterWin > 0) Ads().minInterWin = c.minInterWin;
    Click("StartButton");
    Step(2);
    EXPECT_EQ(StandIn().InterstitialShownCount(), c.shown ? 1 : 0);
    StandIn().Close();
  }
}

}  // namespace
}  // namespace ow::game
