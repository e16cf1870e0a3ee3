/*
 * Parses keyed rows into named curves and checks lookup, interpolation and logging. LogCapture is
 * created before the curves in each test, so that it hears what loading and lookup report.
 */
#include <gtest/gtest.h>

#include "engine/data/DataFile.h"
#include "game/ui/AnimationCurves.h"
#include "tests/support/LogCapture.h"

namespace ow::game {
namespace {

TEST(AnimationCurvesTest, KeysGatherByNameInTimeOrderAndALaterKeyAtTheSameTimeWins) {
  test::LogCapture logs;
  AnimationCurves curves;
  curves.LoadFrom(DataFile::Parse(R"({ "keys": [
      { "curve": "up", "time": 1, "value": 10 },
      { "curve": "down", "time": 0, "value": 1 },
      { "curve": "up", "time": 0, "value": 0 },
      { "curve": "down", "time": 1, "value": 0 },
      { "curve": "up", "time": 1, "value": 12 },
      { "curve": "", "time": 0.5, "value": 99 },
      { "time": 0.5, "value": 99 } ] })",
                                  "animation_curves.json", AnimationCurves::Rules()));
  EXPECT_EQ(curves.Count(), 2u);
  EXPECT_FLOAT_EQ(curves.Get("up").Evaluate(0), 0);
  EXPECT_FLOAT_EQ(curves.Get("up").Evaluate(1), 12);
  // Halfway between 0 and 12 is 6; had the earlier key's 10 survived at time 1, this would be 5.
  EXPECT_NEAR(curves.Get("up").Evaluate(0.5f), 6, 1e-4f);
  EXPECT_EQ(curves.Get("up").Keys().size(), 2u);
  EXPECT_FLOAT_EQ(curves.Get("down").Evaluate(0), 1);
  EXPECT_EQ(logs.Errors().size(), 2u);  // the empty name and the missing one
}

TEST(AnimationCurvesTest, AnUnknownNameIsAStraightLineReportedOnce) {
  test::LogCapture logs;
  AnimationCurves curves;
  EXPECT_NEAR(curves.Get("nope").Evaluate(0.25f), 0.25f, 1e-5f);
  // The repeated lookup must add no message, so a caller asking for a missing curve every frame
  // does not flood the log.
  curves.Get("nope");
  EXPECT_EQ(logs.Count("AnimationCurves: no curve \"nope\"; using a straight line"), 1);
}

// Reads the real data file, so a malformed row or a renamed "badge_swing" fails here.
TEST(AnimationCurvesTest, TheShippedFileLoadsCleanly) {
  test::LogCapture logs;
  AnimationCurves curves;
  curves.Load();
  EXPECT_TRUE(curves.Has("badge_swing"));
  EXPECT_TRUE(logs.Errors().empty());
}

}  // namespace
}  // namespace ow::game
