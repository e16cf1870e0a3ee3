/*
 * Drives a session recorder directly, with no game process, then parses the file it wrote and
 * compares the result with what was fed in. The recorder is used in a fixed order: open, begin
 * with seed, start clock and language, describe the session, record frames, then end with a
 * reason. Failure is checked both when opening and when writing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/SessionRecording.h"
#include "engine/input/InputRecording.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ow::app {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A change of the wall clock's offset is written as a move on the frame that read it.
TEST(SessionRecordingTest, FocusChangesAndClockMovesLandOnTheFrameAfterThemAndTheEndKeepsTheRest) {
  test::TempDir dir;
  test::LogCapture logs;
  const std::string path = dir.File("session.rec");
  {
    SessionRecording recording;
    ASSERT_TRUE(recording.Open(path));
    recording.Begin(42, 63'000'000'000'000, "de");
    recording.SetWindowed(true);
    recording.SetScene("lobby");
    recording.RecordFrame(nullptr, 0.016f, 0.0, {});
    // Two changes between the same pair of frames must both survive in order, so frame 1 reads
    // back {false, true} and not just the final state.
    recording.NoteFocus(false);
    recording.NoteFocus(true);
    recording.RecordFrame(nullptr, 0.032f, 0.5, std::chrono::hours{-1});
    recording.RecordFrame(nullptr, 0.016f, 0.6, std::chrono::hours{-1});
    recording.RecordFrame(nullptr, 0.016f, 0.7, std::chrono::milliseconds{1500});
    // No frame follows this change, so it has no frame to land on and must come back in finalFocus
    // instead.
    recording.NoteFocus(false);
    recording.End("signal", 4);
    EXPECT_FALSE(recording.Writing());
    EXPECT_FALSE(recording.Failed());
  }
  std::string error;
  auto read = InputRecording::Parse(ReadAll(path), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->seed, 42u);
  EXPECT_EQ(read->startClockMillis, 63'000'000'000'000);
  EXPECT_EQ(read->language, "de");
  EXPECT_EQ(read->scene, "lobby");
  EXPECT_TRUE(read->windowed);
  ASSERT_EQ(read->frames.size(), 4u);
  EXPECT_TRUE(read->frames[0].focus.empty());
  std::vector<std::int64_t> moves;
  for (const auto& f : read->frames) moves.push_back(f.clockMove);
  // The recorder is given absolute offsets but the file holds differences in milliseconds. The
  // offsets 0, -1 h, -1 h, +1.5 s give 0, -3600000, 0 and 1500 - (-3600000) = 3601500.
  EXPECT_EQ(moves, (std::vector<std::int64_t>{0, -3600000, 0, 3601500}));
  EXPECT_EQ(read->frames[1].focus, (std::vector<bool>{false, true}));
  EXPECT_FLOAT_EQ(read->frames[1].deltaTime, 0.032f);
  EXPECT_DOUBLE_EQ(read->frames[1].realtime, 0.5);
  EXPECT_EQ(read->finalFocus, std::vector<bool>{false});
  EXPECT_EQ(read->endReason, "signal");
  EXPECT_TRUE(logs.Errors().empty());
}

TEST(SessionRecordingTest, ASessionEndedBeforeItsFirstFrameIsStillAWholeRecording) {
  test::TempDir dir;
  const std::string path = dir.File("empty.rec");
  {
    SessionRecording recording;
    ASSERT_TRUE(recording.Open(path));
    recording.Begin(7, 0, "");
    recording.SetScene("smoke");
    recording.End("signal", 0);
  }
  std::string error;
  auto read = InputRecording::Parse(ReadAll(path), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->seed, 7u);
  EXPECT_TRUE(read->frames.empty());
  EXPECT_EQ(read->endReason, "signal");
}

TEST(SessionRecordingTest, AFileThatCannotBeOpenedOrWrittenWholeIsAFailure) {
  test::TempDir dir;
  {
    SessionRecording recording;
    EXPECT_FALSE(recording.Open(dir.File("no/such/folder/session.rec")));
    EXPECT_FALSE(recording.Writing());
  }
  // On Linux this device opens normally but every write fails for lack of space, so it reaches the
  // write failure that a bad path cannot.
  if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
  test::LogCapture logs;
  SessionRecording recording;
  ASSERT_TRUE(recording.Open("/dev/full"));
  recording.Begin(1, 0, "");
  for (int i = 0; i < 200; ++i) recording.RecordFrame(nullptr, 0.016f, i * 0.016, {});
  recording.End("frames", 200);
  // Checked after End, because buffered output may report the lack of space only once it is
  // flushed.
  EXPECT_TRUE(recording.Failed());
  EXPECT_TRUE(logs.Contains("Record: /dev/full could not be written whole"));
}

}  // namespace
}  // namespace ow::app
