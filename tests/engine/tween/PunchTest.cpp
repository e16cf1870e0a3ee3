/*
 * Runs punch tweens, which swing a value out from its start and bring it back to rest there. The
 * fixture tests step an engine frame by frame and compare the resting value with the start
 * exactly, while the swing test builds the punch core directly and reads the two tables it derives
 * from duration, vibrato and elasticity. One table holds where a swing ends, the other when it
 * ends. The last test ties both together by tracking the lowest and highest value a running punch
 * reaches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/PunchTweenCore.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace ow::test {
namespace {

class PunchTest : public TweenFixture {};

TEST_F(PunchTest, TransformPunchesRestExactlyWhereTheyStarted) {
  struct Case {
    float duration;
    int vibrato;
    float elasticity;
    Ease ease;
  };
  const Case cases[] = {
      {0.37f, 10, 1.0f, Ease::Unset},
      {0.5f, 7, 0.3f, Ease::OutElastic},
      {1.1f, 3, 0.0f, Ease::InOutBack},
      {0.2f, 1, 0.8f, Ease::Linear},
  };
  // Three punches run at once on one transform, one each for position, scale and rotation, so the
  // case also shows that they do not disturb one another.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.duration << " s, vibrato " << c.vibrato);
    Transform& t = MakeObject();
    t.SetLocalPosition({0.3f, -1.7f, 2.1f});
    t.SetLocalScale({0.9f, 1.3f, 1.0f});
    t.SetLocalEulerAngles({10, 33, 71});
    const Vector3 position = t.LocalPosition(), scale = t.LocalScale();
    const Quaternion rotation = t.LocalRotation();
    Tween::PunchPosition(t, {0.7f, 0.2f, -0.1f}, c.duration, c.vibrato, c.elasticity).SetEase(c.ease);
    Tween::PunchScale(t, {0.25f, 0.25f, 0.25f}, c.duration, c.vibrato, c.elasticity).SetEase(c.ease);
    Tween::PunchRotation(t, {0, 0, 25}, c.duration, c.vibrato, c.elasticity).SetEase(c.ease);
    bool moved = false, scaled = false;
    // Steps at least 0.1 s past the duration, so the punches have ended before the resting values
    // are compared.
    const int frames = static_cast<int>((c.duration + 0.1f) / FRAME) + 1;
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      // The flag must latch, because a finished punch is back at its start and a check made only
      // at the end could not tell it from one that did nothing.
      moved = moved || t.LocalPosition() != position;
      scaled = scaled || t.LocalScale() != scale;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(scaled);
    // Exact equality is intended: a tolerance would hide a rounding error that adds up when an
    // object is punched again and again.
    EXPECT_EQ(t.LocalPosition(), position);
    EXPECT_EQ(t.LocalScale(), scale);
    EXPECT_EQ(t.LocalRotation(), rotation);
  }
}

TEST_F(PunchTest, ValuePunchRestsAtItsStartAndCompleteLandsThere) {
  float value = 4.2f;
  int completed = 0;
  Tween::Punch([&] { return value; }, [&](float v) { value = v; }, 1.3f, 0.61f).OnComplete([&] { ++completed; });
  // 0.7 s outlasts the 0.61 s punch, a duration that is not a whole number of frames at common
  // rates.
  StepSeconds(0.7f);
  EXPECT_EQ(value, 4.2f);
  EXPECT_EQ(completed, 1);

  Tween tween = Tween::Punch([&] { return value; }, [&](float v) { value = v; }, 1.3f, 1.0f);
  Step(5);
  EXPECT_NE(value, 4.2f);
  // Completing in mid-swing must land on the start value, since that is where a punch ends, not on
  // the start plus the punch.
  tween.Complete();
  EXPECT_EQ(value, 4.2f);
}

TEST(PunchSwingsTest, SwingsShrinkEvenlyAndTheFirstIsTheShortest) {
  struct Case {
    float duration;
    int vibrato;
    float elasticity;
    size_t swings;
  };
  // The swing count is vibrato times duration, rounded up, with a floor of two: 0.25 s at 10 gives
  // 2.5 and so 3, while 0.1 s at 10 gives 1 and so 2.
  const Case cases[] = {
      {1.0f, 10, 1.0f, 10}, {0.5f, 10, 0.5f, 5}, {0.25f, 10, 0.2f, 3},  // 2.5 rounds up
      {0.1f, 10, 1.0f, 2},                                              // never fewer than 2
      {2.0f, 0, 1.0f, 2},   {0.8f, 5, 2.0f, 4},                         // elasticity above 1 counts as 1
  };
  const Vector3 punch(2, -1, 0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.duration << " s, vibrato " << c.vibrato);
    // The getter and setter are stubs, as the core is not played here; the tables can be read
    // straight after construction.
    PunchTweenCore core([] { return Vector3::Zero(); }, [](Vector3) {}, punch, c.duration, c.vibrato, c.elasticity);
    const auto& offsets = core.SwingOffsets();
    const auto& ends = core.SwingEnds();
    ASSERT_EQ(offsets.size(), c.swings);
    ASSERT_EQ(ends.size(), c.swings);
    EXPECT_EQ(offsets.back(), Vector3::Zero());
    EXPECT_EQ(ends.back(), 1.0f);
    EXPECT_EQ(offsets[0], punch) << "the first swing goes the whole punch";
    const float elasticity = std::min(c.elasticity, 1.0f);
    const float n = static_cast<float>(c.swings);
    float previousSpan = 0;
    for (size_t i = 0; i < c.swings; ++i) {
      // Strength falls in equal steps of 1/n. With 5 swings it runs 1, 0.8, 0.6, 0.4, 0.2, and at
      // elasticity 0.5 the expected positions are 1, -0.4, 0.6, -0.2 and finally 0.
      const float strength = (n - static_cast<float>(i)) / n;
      // Projects the offset on the punch: 1 means the whole punch, 0 the start, and a negative
      // value lies past the start on the other side.
      const float along = Vector3::Dot(offsets[i], punch) / punch.SqrMagnitude();
      // The last swing is left out because it ends at zero whatever its strength, as checked
      // above.
      if (i + 1 < c.swings) {
        // Swings out reach the strength; swings back pass the start by at most
        // elasticity x strength.
        EXPECT_NEAR(along, i % 2 == 0 ? strength : -elasticity * strength, 1e-5f) << "swing " << i;
      }
      // Ends are running fractions of the duration, closing at 1, so a swing's own length is the
      // difference from the end before it.
      const float span = ends[i] - (i == 0 ? 0.0f : ends[i - 1]);
      EXPECT_GT(span, previousSpan) << "swing " << i << " is longer than the one before";
      previousSpan = span;
    }
  }
}

TEST_F(PunchTest, ZeroElasticityNeverSwingsPastTheStart) {
  for (float elasticity : {0.0f, 1.0f}) {
    SCOPED_TRACE(elasticity);
    float value = 0;
    float lowest = 0, highest = 0;
    Tween::Punch([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f, 8, elasticity)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
          lowest = std::min(lowest, value);
          highest = std::max(highest, value);
        });
    // Steps of 1/240 s sample the peaks closely; with coarse steps the extremes could fall between
    // two updates and miss the 0.005 tolerance.
    StepSeconds(1.1f, 1.0f / 240.0f);
    EXPECT_NEAR(highest, 1.0f, 5e-3f);
    if (elasticity == 0.0f) {
      EXPECT_GE(lowest, 0.0f);
    } else {
      EXPECT_NEAR(lowest, -7.0f / 8.0f, 5e-3f) << "the first swing back, at 7/8 strength";
    }
    EXPECT_EQ(value, 0.0f);
  }
}

}  // namespace
}  // namespace ow::test
