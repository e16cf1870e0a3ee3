// The autoplay player, through the real game process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PreferencesStore.h"
#include "tests/support/TempDir.h"

namespace ow::app {
namespace {

// Reads the whole file in one go through its stream buffer. A file that is missing or empty gives
// "", so a caller that needs the difference has to check the content, as the tests below do by
// counting lines.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A final line break adds no empty line: "a\nb\n" gives two lines and "" gives none. The counts
// checked below rest on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The code stays -1 for a run that did not exit normally, which no expected exit code here
// matches.
struct GameRun {
  int code = -1;
  std::string out, err;
};

// The saves name picks the data folder and also the two files that catch the output. Two runs in
// one test need different names, or the second would go on from the first one's progress. The args
// are pasted into a shell command as they are, so a caller puts its own single quotes around
// paths.
GameRun Autoplay(const test::TempDir& dir, const std::string& saves, const std::string& args) {
  std::string out = dir.File(saves + ".out"), err = dir.File(saves + ".err");
  std::string command = std::string("SDL_AUDIODRIVER=dummy '") + OREWHEEL_BINARY +
                        "' --headless --autoplay --data-dir '" + dir.File(saves) + "' " + args + " >'" + out + "' 2>'" +
                        err + "'";
  // system() returns a wait status, not the exit code, so the code has to be taken out with the
  // macros before it can be compared with 0 or 1.
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

// The arena alone: the player's agent on a bot brain plays the 90 s match to a rank, and
// nothing goes wrong on the way.
TEST(AutoplayProcessTest, AnArenaMatchEndsWithARankAndNoErrorLine) {
  test::TempDir dir;
  GameRun run = Autoplay(dir, "arena", "--scene arena --frames 5700 --seed 1 --verbose");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(std::regex_search(run.err, std::regex(R"(Arena match over: rank [1-6], \d+ points, \d+ coins)")))
      << run.err;
  EXPECT_EQ(run.err.find("rror"), std::string::npos) << run.err;
}

TEST(AutoplayProcessTest, ThreeLevelsWithASeedGiveTheSameSummariesTwice) {
  test::TempDir dir;
  const std::string args =
      "--levels 3 --simulate --seed 7 --report '" + dir.File("a.csv") + "' --commit-log '" + dir.File("a.log") + "'";
  GameRun first = Autoplay(dir, "a", args);
  GameRun second = Autoplay(dir, "b", "--levels 3 --simulate --seed 7");
  ASSERT_EQ(first.code, 0) << first.err;
  ASSERT_EQ(second.code, 0) << second.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.out, second.out);

  const std::regex line(
      R"(level (\d+): (won|lost), attempts (\d+), (\d+\.\d\d) s, coins (\d+) -> (\d+), earned (\d+), pickaxes broken (\d+), strongest (\d+), after the lobby (\d+), stranded (\d+))");
  std::vector<std::string> lines = Lines(first.out);
  ASSERT_EQ(lines.size(), 3u) << first.out;
  std::vector<std::string> rows = Lines(ReadFile(dir.File("a.csv")));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0],
            "level,result,attempts,game_seconds,coins_start,coins_end,coins_earned,pickaxes_broken,"
            "strongest_pickaxe,coins_after_lobby,stranded");
  int coins = 200;  // a first start's
  for (size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[i], m, line)) << lines[i];
    EXPECT_EQ(std::stoi(m[1]), static_cast<int>(i) + 1);
    EXPECT_EQ(m[2], "won");  // the first levels fall at once
    EXPECT_EQ(m[3], "1");
    EXPECT_GT(std::stod(m[4]), 0.0);
    // Each level starts with what the one before ended on.
    EXPECT_EQ(std::stoi(m[5]), coins);
    coins = std::stoi(m[6]);
    EXPECT_GE(std::stoi(m[9]), 2);  // wooden pickaxes were merged
    const std::string csv = std::string(m[1]) + "," + std::string(m[2]) + "," + std::string(m[3]) + "," +
                            std::string(m[4]) + "," + std::string(m[5]) + "," + std::string(m[6]) + "," +
                            std::string(m[7]) + "," + std::string(m[8]) + "," + std::string(m[9]) + "," +
                            std::string(m[10]) + "," + std::string(m[11]);
    EXPECT_EQ(rows[i + 1], csv);
  }

  // Every commit was announced, then confirmed with the same figures; the last one is
  // the three levels won with the coins the last summary ended on.
  std::vector<std::string> commits = Lines(ReadFile(dir.File("a.log")));
  ASSERT_GE(commits.size(), 2u);
  ASSERT_EQ(commits.size() % 2, 0u);
  for (size_t i = 0; i < commits.size(); i += 2) {
    ASSERT_EQ(commits[i].rfind("pending ", 0), 0u) << commits[i];
    EXPECT_EQ(commits[i + 1], "committed " + commits[i].substr(8));
  }
  EXPECT_EQ(commits.back(), "committed " + std::to_string(coins) + " 4");
}

// A novice's slips (late merges, a picker stopped off the centre, upgrades on a whim,
// levels lost) must never leave it in a lobby with nothing to buy and nothing to dig with.
TEST(AutoplayProcessTest, ANoviceIsNeverStrandedOverTheFirstTenLevels) {
  test::TempDir dir;
  GameRun run = Autoplay(dir, "n", "--bot novice --levels 10 --simulate --seed 11");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err.find("stranded"), std::string::npos) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 10u) << run.out;
  for (const std::string& line : lines) EXPECT_NE(line.find(", stranded 0"), std::string::npos) << line;
}

TEST(AutoplayProcessTest, ALevelItCannotWinEndsTheRunAfterItsLastAttempt) {
  test::TempDir dir;
  // Two levels are asked for, but the run stops at the first one it loses for good, so there is
  // one summary and the exit code is 1.
  GameRun run = Autoplay(dir, "h",
                         std::string("--levels 2 --simulate --seed 3 --level-file '") + OREWHEEL_SCRIPTS_DIR +
                             "/fixtures/hard-core.level'");
  EXPECT_EQ(run.code, 1);
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u) << run.out;
  // rfind with position 0 can only match at the start, which makes it a prefix check. The time and
  // coins that follow are left open.
  EXPECT_EQ(lines[0].rfind("level 1: lost, attempts 25, ", 0), 0u) << lines[0];
  EXPECT_NE(run.err.find("Autoplay: stopped: level 1 lost 25 times"), std::string::npos) << run.err;
}

TEST(AutoplayProcessTest, AReportThatCannotBeWrittenFailsTheRunButNotThePlay) {
  test::TempDir dir;
  // The folder "none" is never made, so the report has nowhere to go. The level is still played
  // and its summary printed; only the exit code and the error output tell of the failure.
  GameRun run = Autoplay(dir, "s", "--levels 1 --simulate --seed 3 --report '" + dir.File("none/r.csv") + "'");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(Lines(run.out).size(), 1u) << run.out;
  EXPECT_NE(run.err.find("Autoplay: the report " + dir.File("none/r.csv") + " could not be written"), std::string::npos)
      << run.err;
}

// The last two blocks at the level's two ends, farther apart than the wheel goes while it
// waits for damage before it turns to another target: on its way to either one the wheel
// is not held up, so it gets there and digs both.
TEST(AutoplayProcessTest, TwoBlocksFarApartAreBothReached) {
  test::TempDir dir;
  GameRun run = Autoplay(dir, "f",
                         std::string("--levels 1 --simulate --seed 1 --level-file '") + OREWHEEL_SCRIPTS_DIR +
                             "/fixtures/far-pair.level'");
  ASSERT_EQ(run.code, 0) << run.err;
  std::smatch m;
  const std::string out = run.out;
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(level 1: won, attempts 1, (\d+\.\d\d) s)"))) << run.out;
  EXPECT_LT(std::stod(m[1]), 30.0) << run.out;
}

// Ten blocks of two hits each and one pickaxe that twenty blows wear out: the blow that
// breaks it is the one the last block dies of, so the level ends lost and, once that
// block is gone a moment later, won. It is reported won, and as level 1.
TEST(AutoplayProcessTest, ALevelWonAsItsLastPickaxeBreaksIsReportedWon) {
  test::TempDir dir;
  {
    std::filesystem::create_directories(dir.File("w"));
    PreferencesStore store(dir.File("w"));
    store.SetInt("coins", 0);  // nothing to buy: the pickaxe the level gives is all there is
    store.SetInt("tutorial", 1);
    store.Flush();
  }
  GameRun run = Autoplay(dir, "w",
                         std::string("--levels 1 --simulate --seed 1 --level-file '") + OREWHEEL_SCRIPTS_DIR +
                             "/fixtures/last-hit.level'");
  ASSERT_EQ(run.code, 0) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u) << run.out;
  EXPECT_EQ(lines[0].rfind("level 1: won, attempts 1, ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("pickaxes broken 1"), std::string::npos) << lines[0];
}

// In a window an interstitial waits, with the game paused behind it, until it is closed:
// the player closes it and plays on. Assets whose interstitials need no wait make one
// show at the level's start.
TEST(AutoplayProcessTest, InAWindowItClosesTheInterstitialAndPlaysOn) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs xvfb-run";
  test::TempDir dir;
  const std::string assets = dir.File("assets");
  const char* source = std::getenv("OREWHEEL_ASSETS");
  ASSERT_NE(source, nullptr);
  std::filesystem::copy(source, assets, std::filesystem::copy_options::recursive);
  const std::string settingsFile = assets + "/data/ads_settings.json";
  std::string settings = ReadFile(settingsFile);
  const std::string cooldown = "\"adsCooldown\": 30";
  ASSERT_NE(settings.find(cooldown), std::string::npos);
  settings.replace(settings.find(cooldown), cooldown.size(), "\"adsCooldown\": 0");
  std::ofstream(settingsFile) << settings;
  {
    std::filesystem::create_directories(dir.File("w"));
    PreferencesStore store(dir.File("w"));
    store.SetInt("current_win", 20);
    ASSERT_TRUE(store.Flush());
  }
  std::string command = "OREWHEEL_ASSETS='" + assets + "' SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a '" +
                        OREWHEEL_BINARY + "' --autoplay --levels 1 --width 360 --height 640 --seed 1 --data-dir '" +
                        dir.File("w") + "' --level-file '" + OREWHEEL_SCRIPTS_DIR + "/fixtures/three-soft.level' >'" +
                        dir.File("w.out") + "' 2>&1";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(dir.File("w.out"));
  EXPECT_NE(ReadFile(dir.File("w.out")).find("level 20: won"), std::string::npos) << ReadFile(dir.File("w.out"));
}

}  // namespace
}  // namespace ow::app
