/*
 * Tests the timers and the component that fires its callbacks after a delay. Time advances only
 * through Tick, in frames of 1/64 s, so a delay converts to a frame count and each test can stop
 * one frame before the deadline and then cross it. The countdown timers follow the scaled game
 * time, while the session timer follows the real clock. Other tests cover restarting, stopping,
 * looping and destruction, where a stale countdown must not call back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/events/EventByTime.h"
#include "game/core/events/SessionTimer.h"
#include "game/core/events/StandaloneTimer.h"
#include "game/core/events/TimerBehaviour.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// Frames of 1/64 s add up exactly, so a countdown lands on its deadline frame.
constexpr float TICK = 1.0f / 64.0f;

class TimersTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
  void Tick(int frames = 1) { Step(frames, TICK); }
  template <typename T>
  T* Add() {
    // Each call makes a new object, so two timers added in one test would not share a host.
    return GameObject::Create("Host")->AddComponent<T>();
  }
};

TEST_F(TimersTest, TimerRestartReplacesTimeAndCallback) {
  auto* timer = Add<TimerBehaviour>();
  int f = 0, g = 0;
  timer->StartTimer(0.5f, [&] { ++f; });
  Tick(19);  // about 0.3 s
  timer->StartTimer(1.0f, [&] { ++g; });
  // One second is 64 frames, so this stops one short. By now 82 frames have passed since the first
  // start, well beyond the 32 it needed, and f must still be 0.
  Tick(63);
  EXPECT_EQ(g, 0);
  EXPECT_TRUE(timer->IsTicking());
  Tick(1);
  EXPECT_EQ(g, 1);
  Tick(100);
  EXPECT_EQ(f, 0);
  EXPECT_EQ(g, 1);
  EXPECT_FALSE(timer->IsTicking());
}

TEST_F(TimersTest, TimerEnabledWithoutStartGoesIdleOnFirstFrame) {
  auto* timer = Add<TimerBehaviour>();
  // A fresh timer counts as ticking until its first frame finds no time left.
  EXPECT_TRUE(timer->IsTicking());
  Tick();
  EXPECT_FALSE(timer->IsTicking());
  EXPECT_EQ(timer->TimeLeft(), 0);
}

TEST_F(TimersTest, StoppedTimerNeverCalls) {
  auto* timer = Add<TimerBehaviour>();
  int calls = 0;
  timer->StartTimer(0.5f, [&] { ++calls; });
  Tick(10);
  timer->StopTimer();
  EXPECT_FALSE(timer->IsTicking());
  Tick(100);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(timer->TimeLeft(), 0);
}

TEST_F(TimersTest, CallbackCanStartTheSameTimerAgain) {
  auto* timer = Add<TimerBehaviour>();
  std::vector<std::int64_t> firedAt;
  // The function captures itself by reference to pass itself on again, so it has to stay in scope
  // as long as the timer may fire.
  std::function<void()> again = [&] {
    firedAt.push_back(Time::FrameCount());
    if (firedAt.size() < 3) timer->StartTimer(0.25f, again);
  };
  timer->StartTimer(0.25f, again);
  Tick(100);
  ASSERT_EQ(firedAt.size(), 3u);
  // 0.25 s is 16 frames, counted from the frame of the previous call, so restarting inside the
  // callback loses no frame.
  EXPECT_EQ(firedAt[1] - firedAt[0], 16);
  EXPECT_EQ(firedAt[2] - firedAt[1], 16);
  EXPECT_FALSE(timer->IsTicking());
}

TEST_F(TimersTest, TimerCountsScaledTime) {
  auto* timer = Add<TimerBehaviour>();
  int calls = 0;
  Time::SetTimeScale(0.5f);
  timer->StartTimer(0.5f, [&] { ++calls; });
  // At half speed 0.5 s of game time takes 64 frames instead of 32.
  Tick(63);
  EXPECT_EQ(calls, 0);
  Tick(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimersTest, StandaloneTimerMakesItsOwnObjectAndFiresOnce) {
  int calls = 0;
  StandaloneTimer* timer = StandaloneTimer::CreateTimer("Hint", 3, [&] { ++calls; });
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->GetGameObject().Name(), "Hint_Timer");
  EXPECT_EQ(GetEngine().ActiveScene().Find("Hint_Timer"), &timer->GetGameObject());
  // 3 s are 192 frames, so the deadline is the next one.
  Tick(191);
  EXPECT_EQ(calls, 0);
  // 3 s of 1/64 s frames ends exactly on 0: it must still fire only once.
  Tick(1);
  EXPECT_EQ(calls, 1);
  Tick(200);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timer->IsRunning());
  // After firing, the timer goes idle but is not destroyed, which is what allows it to be
  // restarted.
  EXPECT_TRUE(timer->IsAlive());
}

TEST_F(TimersTest, StandaloneRestartKeepsTheTimersOwnSettings) {
  int first = 0, second = 0;
  Ref<StandaloneTimer> timer;
  StandaloneTimer::RestartTimer(timer, "Screen", 0.5f, [&] { ++first; });
  ASSERT_TRUE(timer);
  StandaloneTimer* created = timer.Get();
  Tick(40);
  EXPECT_EQ(first, 1);

  // While the timer is alive only the restart counts: the name, the 5 s and the callback given
  // here are all ignored in favour of those from its creation.
  StandaloneTimer::RestartTimer(timer, "Other", 5.0f, [&] { ++second; });
  EXPECT_EQ(timer.Get(), created);
  EXPECT_EQ(timer->TimeLeft(), 0.5f);
  Tick(32);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);

  DestroyImmediate(&created->GetGameObject());
  // The reference notices the destruction, so the next restart creates a new timer, this time with
  // the settings passed in.
  EXPECT_FALSE(timer);
  StandaloneTimer::RestartTimer(timer, "Other", 0.25f, [&] { ++second; });
  ASSERT_TRUE(timer);
  EXPECT_EQ(timer->GetGameObject().Name(), "Other_Timer");
  Tick(16);
  EXPECT_EQ(second, 1);
}

TEST_F(TimersTest, StandaloneTimerWithoutCallbackJustGoesIdle) {
  auto* timer = Add<StandaloneTimer>();
  EXPECT_FALSE(timer->IsRunning());
  timer->StartTimer(0.25f, nullptr);
  Tick(16);
  EXPECT_FALSE(timer->IsRunning());
  // A timer that has run out can be started again without repeating its duration.
  timer->Restart();
  EXPECT_TRUE(timer->IsRunning());
}

TEST_F(TimersTest, SessionTimerMeasuresRealTime) {
  auto* session = Add<SessionTimer>();
  Tick(10);
  session->LevelStart();
  Time::SetTimeScale(0.1f);
  Tick(64);
  AdvanceClock(2.0);  // the game was paused in the background
  session->LevelEnd();
  // 64 frames give 1 s, whatever the time scale, and the clock jump adds 2 s. The ten frames
  // before LevelStart do not count.
  EXPECT_NEAR(session->GetLevelTime(), 3.0f, 1e-4f);
}

TEST_F(TimersTest, EventByTimeWithoutDelayRunsOnceAtStartEvenWhenLooping) {
  auto* event = Add<EventByTime>();
  event->delay = 0;
  event->loop = true;
  int calls = 0;
  event->callback.Add([&] { ++calls; });
  // Even with no delay the callback waits for the first frame, which leaves time to add it after
  // the component.
  EXPECT_EQ(calls, 0);
  Tick();
  EXPECT_EQ(calls, 1);
  Tick(200);
  EXPECT_EQ(calls, 1);
  // No countdown is needed here, so no timer component is added to the object.
  EXPECT_EQ(event->GetComponent<TimerBehaviour>(), nullptr);
}

TEST_F(TimersTest, EventByTimeLoopsEveryDelayUntilDeactivated) {
  auto* event = Add<EventByTime>();
  event->delay = 1;
  event->loop = true;
  std::vector<std::int64_t> frames;
  event->callback.Add([&] { frames.push_back(Time::FrameCount()); });
  // Three seconds at one call per second, with the last call falling on the final frame.
  Tick(64 * 3);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1] - frames[0], 64);
  EXPECT_EQ(frames[2] - frames[1], 64);
  event->Deactivate();
  Tick(64 * 3);
  EXPECT_EQ(frames.size(), 3u);
}

TEST_F(TimersTest, EventByTimeActivation) {
  struct Case {
    bool onStart, onEnable, loop;
    int expected;  // calls over 1.5 s, a disable and enable, then 1.5 s more
  };
  const Case cases[] = {
      {true, false, false, 1}, {false, false, false, 0},
      {false, true, false, 2}, {true, true, false, 2},  // the enable-time countdown is replaced by the one at start
      {true, false, true, 3},                           // disabling the component does not stop the loop
      {false, true, true, 2},                           // the enable restarts the countdown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "onStart " << c.onStart << " onEnable " << c.onEnable << " loop " << c.loop);
    GameObject* host = GameObject::Create("Host");
    // Kept inactive while the flags are set, because activation already reads activateOnEnable.
    host->SetActive(false);
    auto* event = host->AddComponent<EventByTime>();
    event->delay = 1;
    event->activateOnStart = c.onStart;
    event->activateOnEnable = c.onEnable;
    event->loop = c.loop;
    int calls = 0;
    event->callback.Add([&] { ++calls; });
    host->SetActive(true);
    // 96 frames are 1.5 s, so a 1 s delay has run out once and a loop is half way to its next
    // call. An undisturbed loop fires at frames 64, 128 and 192, giving 3. Restarted at frame 96,
    // it fires at 64 and 160 and would next fire at 224, after the end, giving 2.
    Tick(96);
    event->SetEnabled(false);
    event->SetEnabled(true);
    Tick(96);
    EXPECT_EQ(calls, c.expected);
    // Removes the host so that its loop does not run on into the next case.
    DestroyImmediate(host);
  }
}

TEST_F(TimersTest, EventByTimeDestroyedAloneLeavesTimerHarmless) {
  auto* event = Add<EventByTime>();
  int calls = 0;
  event->callback.Add([&] { ++calls; });
  Tick();
  GameObject& host = event->GetGameObject();
  // Only this component goes. The object and the timer it added stay, and that timer's countdown
  // must not reach the destroyed component.
  DestroyImmediate(event);
  Tick(64);
  EXPECT_EQ(calls, 0);
  EXPECT_NE(host.GetComponent<TimerBehaviour>(), nullptr);
}

}  // namespace
}  // namespace ow::game
