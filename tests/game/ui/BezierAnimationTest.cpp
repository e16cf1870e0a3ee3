/*
 * Steps a flight along a three-point curve with hand-picked time slices and checks position,
 * progress and the single true that Update returns on arrival. Start sets the points, duration and
 * delay; Update first uses up the delay, then moves the point; Stop ends the flight early.
 */
#include <gtest/gtest.h>

#include "game/ui/BezierAnimation.h"

namespace ow::game {
namespace {

const Vector3 START{0, 0, 0};
const Vector3 MIDDLE{0, 100, 0};
const Vector3 END{100, 100, 0};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(BezierAnimationTest, FlightFollowsTheCurveAndFinishesOnce) {
  BezierAnimation flight;
  EXPECT_FALSE(flight.Update(0.1f));
  flight.Start(START, MIDDLE, END, 1.0f, 0);
  EXPECT_TRUE(flight.IsPlaying());
  EXPECT_FALSE(flight.Update(1.0f / 3));  // lambda = sin(pi/6) = 0.5
  EXPECT_NEAR(flight.GetProgress(), 0.5f, 1e-4f);
  // With lambda 0.5 the quadratic weights are 0.25, 0.5 and 0.25, so x = 0.25 * 100 = 25 and y =
  // 0.5 * 100 + 0.25 * 100 = 75.
  ExpectNear(flight.GetCurrentPoint(), {25, 75, 0});
  EXPECT_TRUE(flight.Update(1.0f));
  ExpectNear(flight.GetCurrentPoint(), END);
  EXPECT_FALSE(flight.IsPlaying());
  EXPECT_FALSE(flight.Update(1.0f));
}

TEST(BezierAnimationTest, ZeroDurationJumpsToTheEndOnTheFirstUpdateAfterTheDelay) {
  struct Case {
    float duration, delay;
    int waitingUpdates;
  };
  // The update that uses up the delay still counts as waiting: a delay of 0.1 takes two updates of
  // 0.05, and the third one arrives. A negative duration behaves like zero.
  for (Case c : {Case{0, 0, 0}, Case{0.0001f, 0, 0}, Case{0, 0.1f, 2}, Case{-1, 0.05f, 1}}) {
    SCOPED_TRACE(testing::Message() << "duration " << c.duration << ", delay " << c.delay);
    BezierAnimation flight;
    flight.Start(START, MIDDLE, END, c.duration, c.delay);
    for (int i = 0; i < c.waitingUpdates; ++i) {
      EXPECT_FALSE(flight.Update(0.05f));
      ExpectNear(flight.GetCurrentPoint(), START);
    }
    EXPECT_TRUE(flight.Update(0.05f));
    ExpectNear(flight.GetCurrentPoint(), END);
    EXPECT_FLOAT_EQ(flight.GetProgress(), 1);
  }
}

TEST(BezierAnimationTest, TimeLeftFromTheDelayIsNotCarriedAndProgressWaitsForTheFlight) {
  BezierAnimation flight;
  flight.Start(START, MIDDLE, END, 0.3f, 0);
  EXPECT_TRUE(flight.Update(1));
  flight.Start(START, MIDDLE, END, 1.0f, 0.25f);
  EXPECT_FALSE(flight.Update(1.0f));         // the delay eats the whole second
  EXPECT_FLOAT_EQ(flight.GetProgress(), 1);  // left from the previous flight
  // Carrying over the 0.75 seconds beyond the delay would end the flight here; instead it starts
  // from zero and reaches a third of its time.
  EXPECT_FALSE(flight.Update(1.0f / 3));
  EXPECT_NEAR(flight.GetProgress(), 0.5f, 1e-4f);
}

TEST(BezierAnimationTest, StopPlacesAtTheEndOnlyWhenAsked) {
  BezierAnimation flight;
  flight.Start(START, MIDDLE, END, 1, 0);
  flight.Update(1.0f / 3);
  flight.Stop(false);
  ExpectNear(flight.GetCurrentPoint(), {25, 75, 0});
  EXPECT_FALSE(flight.IsPlaying());
  flight.Start(START, MIDDLE, END, 1, 0);
  flight.Stop(true);
  ExpectNear(flight.GetCurrentPoint(), END);
}

}  // namespace
}  // namespace ow::game
