/*
 * Checks where log lines end up: in a file, on the terminal or in the sink that LogCapture
 * provides. Tests write through the static Log calls and read the result back from a temporary
 * file, the captured lines or the captured standard error. A log file is closed before its text is
 * read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ow {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteBytes(const std::string& path, std::size_t count, char fill) {
  // Replaces what the file held. The temporary stream closes at the end of the statement, so the
  // bytes are written out before the caller goes on.
  std::ofstream(path) << std::string(count, fill);
}

// Lines reach the file with a time stamp and an error marker whether or not a test sink
// stands in for the terminal, and nothing more reaches it once it is closed.
TEST(LogTest, TheFileGetsEveryLineUntilClosed) {
  test::TempDir dir;
  test::LogCapture logs;
  std::string path = dir.File("orewheel.log");
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Info("loaded {0} blocks", 26);
  Log::Error("a broken thing");
  Log::CloseFile();
  Log::Info("after closing");
  std::string text = ReadAll(path);
  EXPECT_NE(text.find(" loaded 26 blocks\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" error: a broken thing\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("after closing"), std::string::npos);
  EXPECT_EQ(text.rfind("20", 0), 0u) << "lines start with the UTC date";
  EXPECT_EQ(logs.Texts().size(), 3u) << "the sink still sees every line";
}

TEST(LogTest, AFileOverTheLimitIsRotatedAndOnePreviousKept) {
  test::TempDir dir;
  test::LogCapture logs;
  std::string path = dir.File("orewheel.log");
  struct Case {
    std::size_t bytes;
    bool rotated;
  };
  // The limit itself still fits: a file of 100 bytes is appended to, one of 101 moves to .1 and
  // replaces what was there.
  for (Case c : {Case{100, false}, Case{101, true}}) {
    // Both files are written anew for each case, so the second does not build on what the first
    // left.
    WriteBytes(path, c.bytes, 'n');
    WriteBytes(path + ".1", 5, 'o');
    ASSERT_TRUE(Log::OpenFile(path, 100));
    Log::Info("fresh");
    Log::CloseFile();
    std::string current = ReadAll(path), previous = ReadAll(path + ".1");
    if (c.rotated) {
      EXPECT_EQ(previous, std::string(101, 'n'));
      // Neither the time stamp nor the word fresh contains an n, so finding one would mean old
      // content.
      EXPECT_EQ(current.find('n'), std::string::npos) << "starts afresh";
    } else {
      EXPECT_EQ(previous, "ooooo");
      EXPECT_EQ(current.rfind(std::string(100, 'n'), 0), 0u) << "appends";
    }
    EXPECT_NE(current.find("fresh\n"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

TEST(LogTest, AFileThatCannotBeOpenedIsOneErrorLine) {
  test::TempDir dir;
  test::LogCapture logs;
  std::string path = dir.File("missing/orewheel.log");
  EXPECT_FALSE(Log::OpenFile(path));
  ASSERT_EQ(logs.Errors().size(), 1u);
  EXPECT_EQ(logs.Errors()[0], "Log: cannot open " + path + "; logging to the terminal only");
  Log::Info("still logged");
  EXPECT_TRUE(logs.Contains("still logged"));
}

// The terminal shows errors only, unless verbose.
TEST(LogTest, TheTerminalShowsInformationOnlyWhenVerbose) {
  struct Case {
    bool verbose;
    bool infoShown;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    Log::SetVerbose(c.verbose);
    // No LogCapture in this test, since its sink would stand in for the terminal.
    testing::internal::CaptureStderr();
    Log::Info("an information line");
    Log::Error("an error line");
    std::string shown = testing::internal::GetCapturedStderr();
    // Verbosity is set by a static call and would outlast the test, so it is turned off again
    // before the results are checked.
    Log::SetVerbose(false);
    EXPECT_EQ(shown.find("an information line") != std::string::npos, c.infoShown) << shown;
    EXPECT_NE(shown.find("error: an error line\n"), std::string::npos) << shown;
  }
}

}  // namespace
}  // namespace ow
