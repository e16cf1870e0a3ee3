/*
 * Checks the autoplay report against two fixed levels: the text line, the CSV made from the same
 * figures, and writing that CSV to disk, including paths where it fails.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AutoplayReport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ow::app {
namespace {

std::vector<game::LevelSummary> TwoLevels() {
  // 7.066 must come out as 7.07, which shows rounding rather than cutting off. The earned coins
  // are a figure of their own: 200 -> 22 with 22 earned is not end minus start.
  game::LevelSummary first{1, true, 1, 7.066, 200, 22, 22, 0, 3, 150, 0};
  game::LevelSummary second{2, false, 25, 1234.5, 22, 9100, 12000, 40, 6, 0, 2};
  return {first, second};
}

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AutoplayReportTest, TheLineAndTheCsvCarryTheSameFigures) {
  auto levels = TwoLevels();
  EXPECT_EQ(AutoplayReport::Line(levels[0]),
            "level 1: won, attempts 1, 7.07 s, coins 200 -> 22, earned 22, pickaxes broken 0, strongest 3, after "
            "the lobby 150, stranded 0");
  EXPECT_EQ(AutoplayReport::Line(levels[1]),
            "level 2: lost, attempts 25, 1234.50 s, coins 22 -> 9100, earned 12000, pickaxes broken 40, strongest 6, "
            "after the lobby 0, stranded 2");
  EXPECT_EQ(AutoplayReport::Csv(levels),
            "level,result,attempts,game_seconds,coins_start,coins_end,coins_earned,pickaxes_broken,strongest_pickaxe,"
            "coins_after_lobby,stranded\n"
            "1,won,1,7.07,200,22,22,0,3,150,0\n"
            "2,lost,25,1234.50,22,9100,12000,40,6,0,2\n");
  // With no levels the header still stands, closed by its line break.
  EXPECT_EQ(AutoplayReport::Csv({}), std::string(AutoplayReport::CSV_HEADER) + "\n");
}

TEST(AutoplayReportTest, AWrittenReportReplacesTheOldOneWhole) {
  test::TempDir dir;
  std::string path = dir.File("report.csv");
  std::ofstream(path) << "an older, longer report that must not show through at the end of the new one\n";
  ASSERT_TRUE(AutoplayReport::Write(path, TwoLevels()));
  // Comparing the whole file catches old text left in front of the new report.
  EXPECT_EQ(Read(path), AutoplayReport::Csv(TwoLevels()));
}

TEST(AutoplayReportTest, AReportThatCannotBeWrittenIsOneErrorLine) {
  test::TempDir dir;
  // The first path fails on opening, as its folder does not exist. On Linux /dev/full opens
  // normally and refuses the data, so that failure shows up only once the text is really written
  // out.
  for (const std::string& path : {dir.File("no/such/folder/report.csv"), std::string("/dev/full")}) {
    // A new capture for each path, so the count of one error starts from zero.
    test::LogCapture log;
    EXPECT_FALSE(AutoplayReport::Write(path, TwoLevels())) << path;
    ASSERT_EQ(log.Errors().size(), 1u) << path;
    EXPECT_NE(log.Errors()[0].find("Autoplay: the report " + path + " could not be written"), std::string::npos);
  }
}

}  // namespace
}  // namespace ow::app
