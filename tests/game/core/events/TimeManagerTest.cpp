/*
 * Checks the animation curve on its own and then the slow motion effect that follows such a curve.
 * The effect starts from a low time scale and climbs back to 1 in real time, scaling the fixed
 * time step along with it. Frames are stepped by hand, so the expected scale can be worked out for
 * an exact frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/events/AnimationCurve.h"
#include "game/core/events/TimeManager.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// A power of two is exact in binary, so 64 of these add up to one second without rounding.
constexpr float TICK = 1.0f / 64.0f;

TEST(AnimationCurveTest, EvaluatesKeysAndSegments) {
  const AnimationCurve falling = AnimationCurve::Linear(0, 1, 1, 0);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
  AnimationCurve bump;
  // The keys go in out of time order, and the curve has to sort them.
  bump.AddKey(1, 0, AnimationCurve::Tangents::Linear);
  bump.AddKey(0, 0, AnimationCurve::Tangents::Linear);
  bump.AddKey(0.5f, 2, AnimationCurve::Tangents::Linear);
  struct Case {
    const AnimationCurve* curve;
    float t, expected;
  };
  const Case cases[] = {
      {&falling, -1, 1}, {&falling, 0, 1},  {&falling, 0.25f, 0.75f}, {&falling, 0.9f, 0.1f}, {&falling, 1, 0},
      {&falling, 3, 0},  {&ease, 1, 5},     {&ease, 0.5f, 1.5625f},   {&ease, 1.5f, 8.4375f}, {&bump, 0.25f, 1},
      {&bump, 0.5f, 2},  {&bump, 0.75f, 1},
  };
  // Times outside the keys hold the end values. The eased curve at t 0.5 is a quarter of the way
  // along: 3 * 0.0625 - 2 * 0.015625 = 0.15625, times 10 gives 1.5625.
  for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << "t " << c.t;
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  ASSERT_EQ(bump.Keys().size(), 3u);
  EXPECT_EQ(bump.Keys()[1].time, 0.5f);
}

class TimeManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    manager = GameObject::Create("Time")->AddComponent<TimeManager>();
    Step(1, TICK);
  }
  TimeManager* manager = nullptr;
};

TEST_F(TimeManagerTest, SlowMotionRisesAlongTheCurveInRealTime) {
  EXPECT_EQ(Time::TimeScale(), 1);
  manager->DoSlomotion();
  EXPECT_EQ(Time::TimeScale(), 1);  // starts on the next frame
  Step(1, TICK);
  // The effect lasts 128 frames, two seconds, and the scale runs from 0.05 to 1, so one frame adds
  // 0.95 / 128. Were it timed by the slowed clock, it would have risen far less.
  EXPECT_NEAR(Time::TimeScale(), 0.05f + 0.95f / 128, 1e-5f);
  EXPECT_NEAR(Time::FixedDeltaTime(), 0.02f * Time::TimeScale(), 1e-7f);
  Step(63, TICK);  // one second of real time: half way
  EXPECT_NEAR(Time::TimeScale(), 0.525f, 1e-4f);
  // Half way the scale is 0.05 + 0.95 / 2 = 0.525, and 0.02 * 0.525 = 0.0105.
  EXPECT_NEAR(Time::FixedDeltaTime(), 0.0105f, 1e-6f);
  Step(64, TICK);
  EXPECT_EQ(manager->Progress(), 1);
  EXPECT_NEAR(Time::TimeScale(), 1, 1e-6f);
  EXPECT_NEAR(Time::FixedDeltaTime(), 0.02f, 1e-7f);

  // Finished: whatever sets the scale afterwards is left alone.
  Time::SetTimeScale(0.5f);
  Step(10, TICK);
  EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(TimeManagerTest, DisablingMidEffectRestoresNormalSpeed) {
  manager->DoSlomotion();
  Step(20, TICK);
  ASSERT_LT(Time::TimeScale(), 1);
  ASSERT_LT(Time::FixedDeltaTime(), 0.02f);
  // No further frame is stepped, so the normal values must come back from the disabling itself.
  manager->SetEnabled(false);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST_F(TimeManagerTest, ZeroDurationEndsAtOnce) {
  manager->slowdownDuration = 0;
  manager->DoSlomotion();
  Step(1, TICK);
  // With no duration to divide by, the first frame goes straight to the end of the effect.
  EXPECT_EQ(manager->Progress(), 1);
  EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace ow::game
