/*
 * Plays the real wheel screen frame by frame. A spin starts from Idle, passes through Ad when a
 * video pays for it, then through Spinning and Settling, and is Idle again once the reward is in
 * the profile. Open builds the screen, the lobby and their controller, so it must run before any
 * helper that reads the screen. Two times are at work: At sets the date that the wait is measured
 * by, while Step runs the frames that turn the wheel, and neither moves the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/profile/PlayerData.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsManagerMono.h"
#include "game/services/StandInAdNetwork.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/ScreenNavigator.h"
#include "game/wheel/FortuneWheelButtonManager.h"
#include "game/wheel/FortuneWheelMinigameUI.h"
#include "game/wheel/FortuneWheelScreen.h"
#include "tests/game/wheel/FortuneWheelFixture.h"

namespace ow::game {
namespace {

using State = FortuneWheelMinigameUI::State;

struct EventCounter final : ScriptableEvent::IListener {
  int count = 0;
  void OnEvent(ScriptableEvent& /*e*/) override { ++count; }
};

// The screen the wheel goes back to.
class BackScreen final : public SingleScreen {
 public:
  ScreenType GetScreenType() const override { return ScreenType::Lobby; }
};

// The real wheel screen behind a screen controller whose first screen is a stand-in
// lobby, with the stand-in advertising network answering on the next frame.
class FortuneWheelScreenTest : public test::FortuneWheelFixture {
 protected:
  void SetUp() override {
    FortuneWheelFixture::SetUp();
    // StandIn takes its network from this same asset, so a failure set there reaches the videos
    // the screen asks for.
    GameObject::Create("Ads")->AddComponent<AdsManagerMono>()->adsManager = &DataAssets::Get<AdsManager>();
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<UICanvas>();
    canvas = &canvasObject->GetTransform();
  }
  // Builds Main's part of the wheel anew (a load of Main) and opens it.
  FortuneWheelMinigameUI& Open() {
    // The controller is null on the first call, when there is nothing to tear down. The canvas is
    // made once in SetUp and outlives each rebuild.
    if (controller) {
      Destroy(&controller->GetGameObject());
      Destroy(&screen->GetGameObject());
      Destroy(&back->GetGameObject());
      // Gives the old objects a frame to go before their replacements are built.
      Step();
    }
    screen = FortuneWheelScreen::Build(*canvas, GameContext::Of(GetEngine()));
    back = GameObject::Create("Back", canvas)->AddComponent<BackScreen>();
    controller = GameObject::Create("Screens")->AddComponent<ModalScreensController>();
    controller->messagesManager = &DataAssets::Get<ScreenNavigator>();
    controller->screens = {Ref<SingleScreen>(back), Ref<SingleScreen>(screen)};
    controller->defaultScreen = ScreenType::Lobby;
    // Lets the new components start before the navigator is asked for the wheel.
    Step();
    Reopen();
    return *screen;
  }
  void Reopen() {
    DataAssets::Get<ScreenNavigator>().ShowLuckyWheel();
    StepSeconds(0.3f);  // the buttons' appear delays
  }
  bool Shown() const { return screen->GetGameObject().ActiveSelf(); }
  bool SpinShown() const { return screen->spinButton->ActiveSelf(); }
  bool AdShown() const { return screen->adsSpinButton->ActiveSelf(); }
  bool TimerShown() const { return screen->timerObject->ActiveSelf(); }
  std::string Timer() const { return screen->timerLabel->GetText(); }
  // Physics steps until the wheel has stopped and paid.
  void RunToStop() {
    // At most 1000 steps of 0.02 s, or 20 simulated seconds, so a wheel that never stops fails the
    // assertion below instead of hanging the run.
    for (int i = 0; i < 1000 && screen->GetState() != State::Idle; ++i) Step(1, 0.02f);
    ASSERT_EQ(screen->GetState(), State::Idle);
    StepSeconds(0.3f);
  }
  // The wheel's turn in degrees, -180..180.
  float Angle() const {
    // Each heading gets a single value: 330 becomes -30, and -180 becomes 180.
    float z = screen->circle->LocalEulerAngles().z;
    while (z > 180) z -= 360;
    while (z <= -180) z += 360;
    return z;
  }
  // The cast is to a reference, so any other network throws std::bad_cast here.
  StandInAdNetwork& StandIn() { return dynamic_cast<StandInAdNetwork&>(DataAssets::Get<AdsManager>().Network()); }
  // Rewards 1..n paying 100 × id; the scripted order pays sector k at spin k.
  void Rewards(int count, std::vector<float> angles) {
    // Pass one angle per reward, in id order, since a sector's index picks both.
    manager->rewards.clear();
    manager->rewardsOrder.clear();
    for (int id = 1; id <= count; ++id) {
      manager->rewards.push_back({id, FortuneWheelRewardType::Coins, 100 * id});
      manager->rewardsOrder.push_back(id);
    }
    manager->sectorAngles = std::move(angles);
  }

  Transform* canvas = nullptr;
  FortuneWheelMinigameUI* screen = nullptr;
  BackScreen* back = nullptr;
  ModalScreensController* controller = nullptr;
};

TEST_F(FortuneWheelScreenTest, TheFirstVisitOffersTheFreeSpinThenTheTimerCountsAndTheVideoIsOffered) {
  Open();
  EventCounter used;
  screen->onFreeSpinUsed->Subscribe(&used);
  EXPECT_TRUE(SpinShown());
  EXPECT_FALSE(TimerShown());
  EXPECT_FALSE(AdShown());

  screen->TurnWheel();
  EXPECT_EQ(screen->GetState(), State::Spinning);
  EXPECT_FALSE(SpinShown());
  // The wait starts with the turn, not with the stop. The date has not moved, so all 600 seconds
  // are left, and the label still reads 10:00 after the whole spin below.
  EXPECT_EQ(manager->GetTimeRemaining(), 600);
  EXPECT_EQ(used.count, 1);
  RunToStop();
  EXPECT_EQ(Timer(), "10:00");
  EXPECT_TRUE(TimerShown());
  EXPECT_TRUE(AdShown());
  EXPECT_FALSE(SpinShown());
  At(1);
  Step(2);
  EXPECT_EQ(Timer(), "09:59");
  // The wait runs out while the screen shows: the free spin comes back by itself.
  At(600);
  StepSeconds(0.3f);
  EXPECT_TRUE(SpinShown());
  EXPECT_FALSE(TimerShown());
  EXPECT_FALSE(AdShown());
}

TEST_F(FortuneWheelScreenTest, ASpinPaysTheScriptedRewardIntoTheProfileAndTheStore) {
  manager->rewardsOrder = {6};  // 1000 coins in the shipped wheel
  PlayerData& profile = DataAssets::Get<PlayerData>();
  const int before = profile.Coins;
  Open().TurnWheel();
  // The count is stored as the spin starts, before the wheel has stopped.
  EXPECT_EQ(PreferencesStore::Instance().GetInt(FortuneWheelManager::PREFS_FORTUNE_SPIN), 1);
  RunToStop();
  EXPECT_EQ(screen->FinalAngleIndex(), 5);
  EXPECT_EQ(profile.Coins, before + 1000);
  Restart();
  EXPECT_EQ(PreferencesStore::Instance().GetInt("coins"), before + 1000);
}

TEST_F(FortuneWheelScreenTest, TheVideoSpinNeedsTwentySecondsOfTheWaitLeft) {
  manager->OnFreeSpin();
  // The wait began at second 0, so these cases stand at 581 and then 580. The date steps back by
  // one second, and Open builds a new screen for each.
  for (int left : {19, 20}) {
    At(600 - left);
    Open();
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(AdShown(), left >= 20) << left << " s left";
  }
}

TEST_F(FortuneWheelScreenTest, OneVideoSpinPerLoadOfMainThatLeavesTheWaitAlone) {
  manager->OnFreeSpin();
  At(100);
  Open();
  ASSERT_TRUE(AdShown());
  EventCounter used;
  screen->onFreeSpinUsed->Subscribe(&used);
  // A video that fails leaves everything as it was.
  StandIn().failRewarded = true;
  screen->OnAdsButtonClick();
  EXPECT_EQ(screen->GetState(), State::Ad);
  Step(3);
  EXPECT_EQ(screen->GetState(), State::Idle);
  EXPECT_TRUE(AdShown());
  // A failed video does not count as a spin, so the scripted order does not move on either.
  EXPECT_EQ(manager->SpinCount(), 0);

  StandIn().failRewarded = false;
  StepSeconds(DataAssets::Get<AdsManager>().rvClickCooldown + 0.1f);  // the ads manager's own lock
  screen->OnAdsButtonClick();
  Step(3);
  EXPECT_EQ(screen->GetState(), State::Spinning);
  EXPECT_FALSE(AdShown());
  RunToStop();
  EXPECT_EQ(manager->SpinCount(), 1);
  // 600 less the 100 seconds already gone: a video spin neither restarts nor shortens the wait,
  // and it does not raise the free spin event.
  EXPECT_EQ(manager->GetTimeRemaining(), 500);
  EXPECT_EQ(used.count, 0);
  EXPECT_FALSE(AdShown());
  EXPECT_TRUE(TimerShown());
  screen->Close();
  Step();
  // The same screen object is shown again and remembers that its video spin is used; only the new
  // one built by Open offers another.
  Reopen();
  EXPECT_FALSE(AdShown());
  Open();  // Main loaded again
  EXPECT_TRUE(AdShown());
}

TEST_F(FortuneWheelScreenTest, CloseWorksOnlyWhileIdle) {
  manager->OnFreeSpin();
  At(100);
  Open().OnAdsButtonClick();
  for (State state : {State::Ad, State::Spinning, State::Settling}) {
    // The states are listed in the order a video spin reaches them, so each search goes on from
    // the last. The click has already set Ad, so the first search takes no step.
    for (int i = 0; i < 1000 && screen->GetState() != state; ++i) Step(1, 0.02f);
    ASSERT_EQ(screen->GetState(), state);
    screen->Close();
    Step();
    EXPECT_TRUE(Shown()) << static_cast<int>(state);
  }
  RunToStop();
  screen->Close();
  Step(2);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(back->GetGameObject().ActiveSelf());
}

TEST_F(FortuneWheelScreenTest, ThePointerTicksEveryThirtyDegreesAfterTheFirstFifteenAndNeverWhileSettling) {
  Open().TurnWheel();
  float previous = Angle(), travel = 0, lastTick = 0;
  int ticks = 0;
  while (screen->GetState() == State::Spinning) {
    Step(1, 0.02f);
    float step = previous - Angle();  // the wheel turns backwards
    // Mends the jump where Angle wraps: from -170 to 175 the difference is -345, which becomes a
    // true step of 15.
    if (step < -180) step += 360;
    travel += step;
    previous = Angle();
    if (screen->TickCount() == ticks) continue;
    // A step may add one tick at most, or the distances measured below would cover several.
    ASSERT_EQ(screen->TickCount(), ticks + 1);
    EXPECT_GT(travel - lastTick, ticks == 0 ? 15.0f : 30.0f) << "tick " << ticks;
    // A tick is seen only at the end of a step, so up to 20 degrees of overshoot are allowed.
    EXPECT_LT(travel - lastTick, (ticks == 0 ? 15.0f : 30.0f) + 20) << "tick " << ticks;
    lastTick = travel;
    ++ticks;
  }
  // Five circles and the sector's angle: a tick per 30 degrees and what a step overshoots.
  EXPECT_GT(ticks, 1800 / 40);
  RunToStop();
  EXPECT_EQ(screen->TickCount(), ticks);
}

TEST_F(FortuneWheelScreenTest, AWheelStopsAtMinusTheSectorAngleAndTheNextSpinStartsThere) {
  // Eleven sectors at the angles of the old wheel: 30 .. 240, 300 .. 360.
  Rewards(11, {30, 60, 90, 120, 150, 180, 210, 240, 300, 330, 360});
  // Replaces the order Rewards made: the first spin stops at 30 degrees, the second at 360.
  manager->rewardsOrder = {1, 11};
  Open().TurnWheel();
  RunToStop();
  EXPECT_FLOAT_EQ(screen->StartAngle(), -30);
  EXPECT_NEAR(Angle(), -30, 0.01f);
  At(600);
  StepSeconds(0.3f);
  screen->TurnWheel();
  Step(1, 0.02f);
  // One short step in, the wheel is just past -30, so it went on from where it stopped and did not
  // jump back to 0.
  EXPECT_LT(Angle(), -30);
  EXPECT_GT(Angle(), -40);
  RunToStop();
  EXPECT_EQ(screen->FinalAngleIndex(), 10);
  // A stop at -360 is reported as 0.
  EXPECT_NEAR(screen->StartAngle(), 0, 0.01f);
  EXPECT_NEAR(Angle(), 0, 0.01f);
}

TEST_F(FortuneWheelScreenTest, TheChosenSectorIsTheOneUnderThePointerWhenTheWheelStops) {
  const int count = static_cast<int>(manager->GetRewards().size());
  manager->rewardsOrder.clear();
  // Scripting the ids in wheel order makes spin 0 choose index 0, spin 1 index 1 and so on, which
  // covers each sector once.
  for (const FortuneWheelReward& reward : manager->GetRewards()) manager->rewardsOrder.push_back(reward.rewardId);
  Open();
  PlayerData& profile = DataAssets::Get<PlayerData>();
  for (int spin = 0; spin < count; ++spin) {
    SCOPED_TRACE("spin " + std::to_string(spin));
    // Each turn uses the free spin, so the date moves to the end of the previous wait: 0, 600,
    // 1200.
    At(600 * spin);
    StepSeconds(0.3f);
    const int before = profile.Coins;
    screen->TurnWheel();
    RunToStop();
    const int index = screen->FinalAngleIndex();
    ASSERT_EQ(index, spin);
    // The drawn amounts: the chosen one stands straight above the hub, nearest the pointer.
    const Vector3 hub = screen->circle->Position();
    const Vector3 tip = screen->pointer->Position();
    int highest = -1;
    float highestY = -1e9f;
    for (int i = 0; i < count; ++i) {
      const Vector3 at = screen->sectors[static_cast<size_t>(i)]->GetChild(0)->Position();
      // Looks for the greatest height without using the chosen index, so the drawing is checked
      // against the logic.
      if (at.y > highestY) highestY = at.y, highest = i;
    }
    EXPECT_EQ(highest, index);
    const Transform& amount = *screen->sectors[static_cast<size_t>(index)]->GetChild(0);
    EXPECT_NEAR(amount.Position().x, hub.x, 0.5f);
    EXPECT_NEAR(tip.x, hub.x, 0.5f);
    EXPECT_GT(tip.y, amount.Position().y);
    const int value = manager->GetRewards()[static_cast<size_t>(index)].value;
    EXPECT_EQ(amount.GetGameObject().GetComponentInChildren<Text>()->GetText(),
              std::to_string(value) + "<sprite name=\"coin\">");
    EXPECT_EQ(profile.Coins, before + value);
  }
}

TEST_F(FortuneWheelScreenTest, TheLobbyMarkShowsExactlyWhileTheFreeSpinIsThere) {
  GameObject* button = GameObject::Create("FortuneWheelButton", canvas);
  FortuneWheelButtonManager* keeper = FortuneWheelScreen::BuildButtonMark(*button, GameContext::Of(GetEngine()));
  GameObject* mark = keeper->notificationMark.Get();
  Step(2);
  EXPECT_TRUE(mark->ActiveSelf());
  // Goes straight to the manager with no wheel screen built, so the mark has to follow the
  // manager's state by itself.
  manager->OnFreeSpin();
  Step(2);
  EXPECT_FALSE(mark->ActiveSelf());
  At(600);
  Step(2);
  EXPECT_TRUE(mark->ActiveSelf());
}

}  // namespace
}  // namespace ow::game
