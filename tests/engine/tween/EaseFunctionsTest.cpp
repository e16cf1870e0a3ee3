/*
 * Checks the easing curves as plain functions of time: Evaluate takes a curve and a time and
 * returns the progress, with optional values that tune some of the curves. Rules that hold for all
 * curves are tested in a loop over their indices, and exact shapes by tables of known points.
 * FromIndex turns a number into a curve and logs an error when the number is out of range.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/EaseFunctions.h"
#include "tests/support/LogCapture.h"

namespace ow::test {
namespace {

constexpr int COUNT = EaseFunctions::EASE_COUNT;

TEST(EaseFunctionsTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The cast relies on the curves being numbered from 0 without gaps.
  for (int i = 0; i < COUNT; ++i) {
    // Adds the index to a failure message, which would otherwise not tell which curve broke.
    SCOPED_TRACE(i);
    const Ease ease = static_cast<Ease>(i);
    EXPECT_NEAR(EaseFunctions::Evaluate(ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(EaseFunctions::Evaluate(ease, 1.0f), 1.0f, 1e-6f);
    EXPECT_EQ(EaseFunctions::Evaluate(ease, -0.5f), EaseFunctions::Evaluate(ease, 0.0f)) << "input is clamped";
    EXPECT_EQ(EaseFunctions::Evaluate(ease, 1.5f), EaseFunctions::Evaluate(ease, 1.0f));
  }
}

TEST(EaseFunctionsTest, KnownMidpoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // An in-out curve at 0.25 is mostly half of its in curve at 0.5: quad gives 0.25 / 2 = 0.125.
  // InOutBack is different, as it dips to -0.0997 where half of InBack would be about -0.0438.
  const Case cases[] = {
      {Ease::Unset, 0.5f, 0.75f},  // the default is out-quad
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.13397460f},
      {Ease::OutCirc, 0.5f, 0.86602540f},
      {Ease::InOutCirc, 0.25f, 0.06698730f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::Flash, 0.3f, 0.3f},  // no flash count: linear
      {Ease::InOutFlash, 0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseFunctionsTest, InOutCurvesAreSymmetricAboutTheMiddle) {
  const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic,   Ease::InOutQuart, Ease::InOutQuint,
                        Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack,  Ease::InOutBounce};
  for (Ease ease : inOut) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_NEAR(EaseFunctions::Evaluate(ease, 0.5f), 0.5f, 1e-5f);
    for (float t : {0.1f, 0.2f, 0.35f}) {
      // Symmetry means that the values at t and 1 - t add up to 1, as 0.125 and 0.875 do for
      // InOutQuad at 0.25 and 0.75.
      EXPECT_NEAR(EaseFunctions::Evaluate(ease, t) + EaseFunctions::Evaluate(ease, 1.0f - t), 1.0f, 1e-5f);
    }
  }
}

// The third argument is the overshoot or amplitude and the fourth the period, where NAN asks for
// the default. That is why a call with NAN can equal one that leaves both out.
TEST(EaseFunctionsTest, OvershootAmplitudeAndPeriod) {
  // Back with no overshoot is the plain cubic.
  EXPECT_NEAR(EaseFunctions::Evaluate(Ease::InBack, 0.5f, 0.0f, NAN), 0.125f, 1e-6f);
  // A bigger overshoot dips further below the start.
  EXPECT_LT(EaseFunctions::Evaluate(Ease::InBack, 0.3f, 3.0f, NAN), EaseFunctions::Evaluate(Ease::InBack, 0.3f));
  // Elastic: an amplitude below 1 counts as 1; a shorter period wobbles more often.
  EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(Ease::OutElastic, 0.3f, 0.5f, NAN),
                  EaseFunctions::Evaluate(Ease::OutElastic, 0.3f));
  EXPECT_NE(EaseFunctions::Evaluate(Ease::OutElastic, 0.35f, 1.0f, 0.1f),
            EaseFunctions::Evaluate(Ease::OutElastic, 0.35f));
  // Even with a doubled amplitude and a short period the curve must land on 1, or a tween would
  // stop beside its target.
  EXPECT_NEAR(EaseFunctions::Evaluate(Ease::OutElastic, 1.0f, 2.0f, 0.1f), 1.0f, 1e-6f);
}

TEST(EaseFunctionsTest, FlashCountGoesThereAndBack) {
  struct Case {
    Ease ease;
    float flashes, t, expected;
  };
  // The count splits the time into legs that go up and down in turn. With 2, t = 0.25 is halfway
  // up and t = 0.75 halfway back. InFlash at 0.5 has covered only 0.25 of the way, which is 0.5 of
  // the first leg.
  const Case cases[] = {
      {Ease::Flash, 2, 0.25f, 0.5f},     {Ease::Flash, 2, 0.5f, 1.0f},
      {Ease::Flash, 2, 0.75f, 0.5f},     {Ease::Flash, 2, 1.0f, 0.0f},  // an even count ends at the start
      {Ease::Flash, 3, 1.0f, 1.0f},                                     // an odd one at the end
      {Ease::InFlash, 2, 0.5f, 0.5f},                                   // the flashes bunch towards the end
      {Ease::OutFlash, 2, 0.5f, 0.5f},                                  // or the start: 0.75 of the way, coming back
      {Ease::InOutFlash, 4, 0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.ease) << " x" << c.flashes << " at " << c.t);
    EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t, c.flashes, NAN), c.expected, 1e-5f);
  }
}

TEST(EaseFunctionsTest, FromIndexChecksTheRange) {
  // Has to exist before the calls below so that it catches their log lines.
  LogCapture logs;
  EXPECT_EQ(EaseFunctions::FromIndex(27), Ease::OutBack);
  // 35 is the last valid index and 36 the first beyond it, so the range is tested on both sides of
  // its end.
  EXPECT_EQ(EaseFunctions::FromIndex(35), Ease::InOutFlash);
  EXPECT_TRUE(logs.Lines().empty());
  EXPECT_EQ(EaseFunctions::FromIndex(36), Ease::Unset);
  EXPECT_EQ(EaseFunctions::FromIndex(-1), Ease::Unset);
  // Each bad index logs one error of its own and still returns a curve that can be used.
  EXPECT_EQ(logs.Errors().size(), 2u);
  EXPECT_TRUE(logs.Contains("Tween: unknown ease 36, using the default"));
}

}  // namespace
}  // namespace ow::test
