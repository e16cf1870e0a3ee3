/*
 * Checks the clock that gives the game its date: a move is held until the next frame begins, so
 * one frame reads one date, and readings stay between MIN_DATE and MAX_DATE. The first test goes
 * through whole engine frames with a component that reads the date; the others mainly drive a
 * WallClock directly, with a source of their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "tests/support/EngineTest.h"

namespace ow::test {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using Date = WallClock::Date;

const Date NOON{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + hours{12}};

// Reads the date in Update and LateUpdate; moves it in Update when asked.
struct DateReader : Component {
  // One entry a frame in each list, so equal lists mean the date held from Update to LateUpdate.
  std::vector<Date> updates, lates;
  milliseconds moveInUpdate{0};
  void Update(float) override {
    updates.push_back(Engine::Current().GetWallClock().Now());
    // Asked for after this frame's reading and cleared below, so the move happens once and
    // LateUpdate can show whether it took effect too early.
    if (moveInUpdate.count() != 0) Engine::Current().GetWallClock().Move(moveInUpdate);
    moveInUpdate = milliseconds{0};
  }
  void LateUpdate(float) override { lates.push_back(Engine::Current().GetWallClock().Now()); }
};

class WallClockTest : public EngineTest {};

TEST_F(WallClockTest, AMoveIsReadFromTheNextFrameOnAndAFrameReadsOneDate) {
  SetDate(NOON);
  OpenEmptyScene();
  auto* reader = GameObject::Create("reader")->AddComponent<DateReader>();
  WallClock& clock = GetEngine().GetWallClock();
  clock.Move(hours{30});
  EXPECT_EQ(clock.Now(), NOON) << "between frames the date has not moved yet";
  Step();
  // The second frame still reads +30 hours in both hooks; the third reads 30 - 48 = -18.
  reader->moveInUpdate = -hours{48};
  Step();
  Step();
  const std::vector<Date> seen = {NOON + hours{30}, NOON + hours{30}, NOON - hours{18}};
  EXPECT_EQ(reader->updates, seen);
  EXPECT_EQ(reader->lates, seen) << "a move asked for within a frame waits for the next one";
  EXPECT_EQ(clock.Offset(), -hours{18});
}

TEST_F(WallClockTest, TheStartDateRunsOnWithItsSource) {
  Date source = NOON;
  WallClock clock([&source] { return source; });
  // Set counts at once, without BeginFrame, and fixes a distance from the source rather than a
  // standing date: two hours on the source are two hours here.
  clock.Set(NOON - hours{24 * 365});
  source += hours{2};
  EXPECT_EQ(clock.Now(), NOON - hours{24 * 365} + hours{2});

  // Ends the fixture's engine before another is made. gtest calls TearDown again after the body,
  // so it has to bear a second call.
  TearDown();
  EngineOptions options;
  options.startDate = NOON;
  Engine engine(options);
  EXPECT_LE(std::chrono::abs(engine.GetWallClock().Now() - NOON), std::chrono::seconds{5});
}

// Readings stay within the calendar however far the clock is moved, and a frame's change
// of the offset, played back as one move, gives the same readings: that is how a replay
// follows a recorded session.
TEST_F(WallClockTest, ReadingsStayInTheCalendarAndReplayAsOneMoveAFrame) {
  // Each inner list holds the moves asked for in one frame; the empty one is a frame with none.
  const std::vector<std::vector<milliseconds>> frames = {
      {hours{5}},
      {WallClock::MAX_MOVE, WallClock::MAX_MOVE},
      {milliseconds{-1}},
      {-WallClock::MAX_MOVE},
      {-WallClock::MAX_MOVE, hours{1}, milliseconds{-7}},
      {WallClock::MAX_OFFSET},
      {},
      {milliseconds{1500}, milliseconds{-1500}},
  };
  auto source = [] { return NOON; };
  WallClock session(source), replay(source);
  std::vector<Date> sessionSaw, replaySaw;
  milliseconds lastOffset{0};
  for (const auto& moves : frames) {
    for (milliseconds m : moves) session.Move(m);
    session.BeginFrame();
    sessionSaw.push_back(session.Now());
    EXPECT_GE(session.Now(), WallClock::MIN_DATE);
    EXPECT_LE(session.Now(), WallClock::MAX_DATE);
    // Takes the change that took effect, not the sum asked for: two moves of MAX_MOVE in one frame
    // must still come out as a single permitted move.
    const milliseconds change = session.Offset() - lastOffset;
    EXPECT_LE(std::chrono::abs(change), WallClock::MAX_MOVE);
    lastOffset = session.Offset();
    replay.Move(change);
    replay.BeginFrame();
    replaySaw.push_back(replay.Now());
  }
  EXPECT_EQ(sessionSaw[1], WallClock::MAX_DATE);
  // One millisecond back is not enough to leave the last date, because the offset reaches beyond
  // the calendar's end and only the reading is held there.
  EXPECT_EQ(sessionSaw[2], WallClock::MAX_DATE);
  EXPECT_EQ(sessionSaw[4], WallClock::MIN_DATE);
  EXPECT_EQ(sessionSaw[5], NOON) << "the offset is held at the span, so the span brings the date back";
  EXPECT_EQ(replaySaw, sessionSaw);
}

}  // namespace
}  // namespace ow::test
