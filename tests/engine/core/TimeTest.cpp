#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace ow::test {
namespace {

struct StepCounter : Component {
  int fixed = 0, frames = 0;
  float fixedTime = 0, frameTime = 0, fixedDtSeen = 0;
  void FixedUpdate(float dt) override {
    ++fixed;
    fixedTime += dt;
    fixedDtSeen = Time::DeltaTime();
  }
  void Update(float dt) override {
    ++frames;
    frameTime += dt;
  }
};

class TimeTest : public EngineTest {
 protected:
  StepCounter* counter = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    counter = GameObject::Create("c")->AddComponent<StepCounter>();
  }
};

TEST_F(TimeTest, FixedStepsCatchUpWithScaledTime) {
  struct Case {
    float timeScale, fixedStep, frameDt;
    int frames, expectedFixed;
  };
  const Case cases[] = {
      {1.0f, 0.02f, 1.0f / 60, 60, 50},   // one second of frames at the default step
      {0.5f, 0.02f, 1.0f / 60, 60, 25},   // half speed
      {0.0f, 0.02f, 1.0f / 60, 60, 0},    // paused: no physics
      {1.0f, 0.01f, 1.0f / 30, 30, 100},  // a shorter step set at run time
      {1.0f, 0.02f, 1.0f, 1, 16},         // a stall runs at most a third of a second
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " step " << c.fixedStep << " dt " << c.frameDt);
    counter->fixed = 0;
    Time::SetTimeScale(c.timeScale);
    Time::SetFixedDeltaTime(c.fixedStep);
    Step(c.frames, c.frameDt);
    EXPECT_NEAR(counter->fixed, c.expectedFixed, 1);  // a leftover part-step may carry over
  }
}

TEST_F(TimeTest, ScaledAndUnscaledTimeAndRealTime) {
  Step();  // Start
  counter->frameTime = 0;
  Time::SetTimeScale(0.25f);
  Step(10, 0.1f);
  EXPECT_NEAR(counter->frameTime, 0.25f, 1e-5f);
  EXPECT_NEAR(Time::DeltaTime(), 0.025f, 1e-6f);
  EXPECT_NEAR(Time::UnscaledDeltaTime(), 0.1f, 1e-6f);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0 + FRAME, 1e-5);
  AdvanceClock(5);  // time outside the game still counts as real time
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 6.0 + FRAME, 1e-5);
  EXPECT_EQ(Time::FrameCount(), 11);
}

TEST_F(TimeTest, InsideFixedUpdateDeltaTimeIsTheStep) {
  Step(3);
  EXPECT_FLOAT_EQ(counter->fixedDtSeen, 0.02f);
  EXPECT_FALSE(Time::InFixedStep());
}

TEST_F(TimeTest, FrameRateSettingsAreKept) {
  EXPECT_EQ(Time::TargetFrameRate(), -1);
  Time::SetTargetFrameRate(30);
  Time::SetVSyncCount(0);
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  EXPECT_EQ(Time::VSyncCount(), 0);
}

}  // namespace
}  // namespace ow::test
