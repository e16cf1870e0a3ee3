// Scripts, recordings and replays, through the real game process.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/TempDir.h"

namespace ow::app {
namespace {

// A file that cannot be opened gives an empty string, not an error, so callers notice a missing
// file through their own comparison.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, before a
// game is started on the file.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

struct GameRun {
  int code = -1;
  std::string output;
};

// One headless `orewheel` run over the data folder `saves` of `dir`. In a sanitized build
// its leak check is off: GCC 12's leak checker can crash at exit reading the dynamic TLS
// that Mesa's GL libraries leave behind ("Tracer caught signal 11"), which depends on the
// binary's layout, not on a leak. The in-process tests and the flow scripts keep the check.
GameRun Game(const test::TempDir& dir, const std::string& args, const std::string& saves = "saves") {
  std::string out = dir.File("out.txt");
  std::string command = std::string("ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" SDL_AUDIODRIVER=dummy '") +
                        OREWHEEL_BINARY + "' --data-dir '" + dir.File(saves) + "' " + args + " >'" + out + "' 2>&1";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out)};
}

// The save store as "key|value" lines in key order, as the sqlite3 shell prints them.
std::string StoreDump(const std::string& folder) {
  // Opened read-only, so looking at the store cannot create or change it. A missing store or table
  // gives an empty dump.
  sqlite3* db = nullptr;
  std::string dump;
  if (sqlite3_open_v2((folder + "/prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &s, nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW)
      dump += std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + "|" +
              reinterpret_cast<const char*>(sqlite3_column_text(s, 1)) + "\n";
    // The statement goes before the connection, which SQLite will not close while statements are
    // open. The close below also runs after a failed open, since SQLite may hand out a handle even
    // then.
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return dump;
}

// The log without its time stamps and without the host's own lines (how the run was
// started and stopped differs between a session and its replay by design).
std::string GameLog(const std::string& folder) {
  std::istringstream in(ReadFile(folder + "/orewheel.log"));
  std::string kept, line;
  while (std::getline(in, line)) {
    // The stamp takes the first 20 characters. It is cut before the prefixes are tested, because
    // "Host: " then stands at the start of the line. Shorter lines become empty ones but still
    // count in the comparison.
    line = line.size() > 20 ? line.substr(20) : "";
    if (line.rfind("Host: ", 0) == 0 || line.rfind("Replay: ", 0) == 0) continue;
    kept += line + "\n";
  }
  return kept;
}

std::string FirstStart() { return ReadFile(std::string(OREWHEEL_SCRIPTS_DIR) + "/first-start.script"); }

// Changes the first occurrence alone. A text that is not found fails the test, so an edited script
// cannot quietly turn a test into a run of the unchanged one.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(ScriptProcessTest, AWrongExpectationFailsWithItsLineAfterTheQuit) {
  test::TempDir dir;
  std::string script = dir.File("wrong.script");
  WriteFile(script, Replace(FirstStart(), "profile.Coins == 200", "profile.Coins == 201"));
  GameRun run = Game(dir, "--headless --verbose --script '" + script + "' --script-shots '" + dir.File("shots") + "'");
  EXPECT_EQ(run.code, 1) << run.output;
  const std::string original = FirstStart();
  auto upTo = original.begin() + static_cast<std::ptrdiff_t>(original.find("profile.Coins"));
  int line = 1 + static_cast<int>(std::count(original.begin(), upTo, '\n'));
  std::string failure = script + ":" + std::to_string(line) + ": expected profile.Coins == 201, got 200\n";
  EXPECT_NE(run.output.find(failure), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("script " + script + ": 4 checks passed, 1 failed\n"), std::string::npos) << run.output;
  // The quit notifications ran: the profile is saved.
  EXPECT_NE(run.output.find("Application Quit"), std::string::npos) << run.output;
  EXPECT_NE(StoreDump(dir.File("saves")).find("coins|200\n"), std::string::npos);
  // The first byte of a PNG file is not text; the three after it spell the name. The shot is named
  // after the script and the failing line.
  EXPECT_EQ(ReadFile(dir.File("shots/wrong-line" + std::to_string(line) + ".png")).substr(1, 3), "PNG");
}

TEST(ScriptProcessTest, ATypoStopsTheRunBeforeTheFirstFrame) {
  test::TempDir dir;
  std::string script = dir.File("typo.script");
  WriteFile(script, Replace(FirstStart(), "focus off", "focus-off"));
  GameRun run = Game(dir, "--headless --verbose --script '" + script + "'");
  // Code 2 stands for a run that could not start, against 1 for a script whose checks failed.
  EXPECT_EQ(run.code, 2) << run.output;
  EXPECT_TRUE(std::regex_search(run.output, std::regex("typo\\.script:[0-9]+: unknown command: focus-off\n")))
      << run.output;
  EXPECT_EQ(run.output.find("checks passed"), std::string::npos) << run.output;
  // Nothing started: no data folder, no log.
  EXPECT_FALSE(std::filesystem::exists(dir.File("saves")));

  GameRun missing = Game(dir, "--headless --script '" + dir.File("none.script") + "'");
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.output.find("none.script: cannot be read"), std::string::npos) << missing.output;
}

// A scripted session (drags, keys, focus losses) recorded headless replays to the same
// store and log.
TEST(ScriptProcessTest, ARecordedScriptedSessionReplaysToTheSameStoreAndLog) {
  test::TempDir dir;
  std::string script = dir.File("session.script");
  // Ends on a focus loss with no wait after it, so that the recording has an event which belongs
  // to no later frame.
  WriteFile(script,
            "wait-until scene == Main\n"
            "press 100 200\nmove 400 900 6\nrelease\n"
            "key right down\nwait 5\nkey right up\n"
            "focus off\nwait 3\nfocus on\ntap 360 640\nwait-seconds 0.5\nfocus off\n");
  std::string recording = dir.File("session.rec");
  // Session and replay get data folders of their own; in a shared one the replay would start from
  // the saved profile instead of an empty store.
  GameRun recorded = Game(dir, "--headless --script '" + script + "' --record '" + recording + "'", "recorded");
  ASSERT_EQ(recorded.code, 0) << recorded.output;
  std::string text = ReadFile(recording);
  EXPECT_NE(text.find("\nfocus off\n"), std::string::npos);
  EXPECT_NE(text.find("\nkey-down 7\n"), std::string::npos);
  // The last focus loss comes after the last frame, right before the quit.
  EXPECT_NE(text.find("\nfocus off\nend script "), std::string::npos);

  // No script and no --headless here: the recording alone drives the run.
  GameRun replayed = Game(dir, "--replay '" + recording + "'", "replayed");
  ASSERT_EQ(replayed.code, 0) << replayed.output;
  EXPECT_EQ(StoreDump(dir.File("replayed")), StoreDump(dir.File("recorded")));
  EXPECT_EQ(GameLog(dir.File("replayed")), GameLog(dir.File("recorded")));
  EXPECT_NE(GameLog(dir.File("replayed")).find("Local Data Saved"), std::string::npos);
}

// A session started at a given date whose script sets the clock on and back (as a player
// sets the phone's clock) replays with the same dates at the same frames.
TEST(ScriptProcessTest, ASessionThatMovesTheClockReplaysWithTheSameDates) {
  test::TempDir dir;
  std::string script = dir.File("clock.script");
  WriteFile(script,
            "wait-until screen == Lobby 30\nwait-until active.SceneFader == false 5\n"
            "clock +259200\nwait 1\nclick StartButton\nwait-until screen == Gameplay 5\n"
            "clock -345600.5\nwait 2\nclick LeaveButton\nclick LeaveConfirm\nwait-until screen == LevelCompleted "
            "1\nfocus off\n");
  std::string recording = dir.File("clock.rec");
  GameRun recorded =
      Game(dir, "--headless --clock 1798804800000 --script '" + script + "' --record '" + recording + "'", "recorded");
  ASSERT_EQ(recorded.code, 0) << recorded.output;
  std::string text = ReadFile(recording);
  // 2027-01-01 12:00 UTC, counted from 0001-01-01 as the game's dates are.
  EXPECT_NE(text.find("\nclock 63934401600000\n"), std::string::npos) << text.substr(0, 200);
  EXPECT_NE(text.find("\nclock-move 259200000\nframe "), std::string::npos);
  EXPECT_NE(text.find("\nclock-move -345600500\nframe "), std::string::npos);
  const std::string log = GameLog(dir.File("recorded"));
  EXPECT_NE(log.find("AM: level_start: level = 1 : days_since_reg = 3 :"), std::string::npos) << log;
  EXPECT_NE(log.find("days_since_reg = -1 :"), std::string::npos) << log;

  GameRun replayed = Game(dir, "--replay '" + recording + "'", "replayed");
  ASSERT_EQ(replayed.code, 0) << replayed.output;
  EXPECT_EQ(GameLog(dir.File("replayed")), log);
  EXPECT_EQ(StoreDump(dir.File("replayed")), StoreDump(dir.File("recorded")));
  EXPECT_NE(StoreDump(dir.File("replayed")).find("PREFS_DAYS_REG|739981\n"), std::string::npos);

  // Without its moves the replay reads other days.
  std::string unmoved;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("clock-move ", 0) != 0) unmoved += line + "\n";
  WriteFile(dir.File("unmoved.rec"), unmoved);
  ASSERT_EQ(Game(dir, "--replay '" + dir.File("unmoved.rec") + "'", "unmoved").code, 0);
  EXPECT_NE(GameLog(dir.File("unmoved")).find("days_since_reg = 0 :"), std::string::npos);
}

// Taps whose down and up fall in one frame (buying, a tapped wheel pickaxe, start)
// replay as they were played.
TEST(ScriptProcessTest, OneFrameTapsReplayExactly) {
  test::TempDir dir;
  std::string script = dir.File("taps.script");
  WriteFile(script,
            "wait-until screen == Lobby 30\nwait-until active.SceneFader == false 5\n"
            "click BuyButton 0\nwait 2\nclick BuyButton 0\nwait 2\n"
            "tap 444 411 0\nclick StartButton 0\nwait-until screen == Gameplay 5\n"
            "expect profile.Coins == 100\nexpect wheel.armed == 1\n");
  std::string recording = dir.File("taps.rec");
  GameRun recorded = Game(dir, "--headless --script '" + script + "' --record '" + recording + "'", "recorded");
  ASSERT_EQ(recorded.code, 0) << recorded.output;
  EXPECT_TRUE(
      std::regex_search(ReadFile(recording), std::regex("\nbutton-down 0 [0-9. ]+\nbutton-up 0 [0-9. ]+\nframe ")));
  GameRun replayed = Game(dir, "--replay '" + recording + "'", "replayed");
  ASSERT_EQ(replayed.code, 0) << replayed.output;
  EXPECT_EQ(StoreDump(dir.File("replayed")), StoreDump(dir.File("recorded")));
  EXPECT_NE(StoreDump(dir.File("replayed")).find("current_attempt|1\n"), std::string::npos);
  EXPECT_EQ(GameLog(dir.File("replayed")), GameLog(dir.File("recorded")));
}

// A session on a simulated notch replays with the same bands kept clear, so its taps
// land on the buttons they hit (the settings button sits 300 pixels lower under it).
TEST(ScriptProcessTest, ASessionWithASafeAreaReplaysWithIt) {
  test::TempDir dir;
  std::string script = dir.File("notch.script");
  WriteFile(script,
            "wait-until screen == Lobby 30\nwait-until active.SceneFader == false 5\n"
            "click SettingsButton\nwait-until screen == Settings 5\nclick SoundSwitch\nexpect store.sound == 0\n");
  std::string recording = dir.File("notch.rec");
  GameRun recorded = Game(dir,
                          "--headless --width 1080 --height 2400 --safe-area 300,0,0,0 --script '" + script +
                              "' --record '" + recording + "'",
                          "recorded");
  ASSERT_EQ(recorded.code, 0) << recorded.output;
  EXPECT_NE(ReadFile(recording).find("\nsafe-area 300 0 0 0\n"), std::string::npos);
  GameRun replayed = Game(dir, "--replay '" + recording + "'", "replayed");
  ASSERT_EQ(replayed.code, 0) << replayed.output;
  EXPECT_NE(StoreDump(dir.File("replayed")).find("sound|0\n"), std::string::npos);
  EXPECT_EQ(StoreDump(dir.File("replayed")), StoreDump(dir.File("recorded")));
}

// The last frame of a replay is the recorded session's to the pixel; without its taps
// the button shows another count.
TEST(ScriptProcessTest, AReplayEndsOnTheRecordedPicture) {
  test::TempDir dir;
  WriteFile(dir.File("taps.script"), "click Button\nwait 3\ntap 360 1090\nwait 3\n");
  std::string recording = dir.File("taps.rec");
  ASSERT_EQ(Game(dir,
                 "--headless --scene smoke --script '" + dir.File("taps.script") + "' --record '" + recording +
                     "' --screenshot '" + dir.File("recorded.png") + "'",
                 "a")
                .code,
            0);
  ASSERT_EQ(Game(dir, "--replay '" + recording + "' --screenshot '" + dir.File("replayed.png") + "'", "b").code, 0);
  EXPECT_EQ(ReadFile(dir.File("replayed.png")), ReadFile(dir.File("recorded.png")));

  std::string withoutTaps;
  std::istringstream in(ReadFile(recording));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("button-", 0) != 0) withoutTaps += line + "\n";
  WriteFile(dir.File("untapped.rec"), withoutTaps);
  GameRun untapped =
      Game(dir, "--replay '" + dir.File("untapped.rec") + "' --screenshot '" + dir.File("untapped.png") + "'", "c");
  ASSERT_EQ(untapped.code, 0) << untapped.output;
  EXPECT_NE(ReadFile(dir.File("untapped.png")), ReadFile(dir.File("recorded.png")));
}

// window-session.rec was recorded in a window on a virtual display, with clicks and keys
// (tests/app/fixtures/make-window-session remakes it, with the store and log it left).
TEST(ScriptProcessTest, AWindowRecordedSessionReplaysHeadlessToTheSameStoreAndLog) {
  test::TempDir dir;
  const std::string fixtures = OREWHEEL_FIXTURES_DIR;
  GameRun run = Game(dir, "--replay '" + fixtures + "/window-session.rec'");
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(StoreDump(dir.File("saves")), ReadFile(fixtures + "/window-session.store"));
  EXPECT_EQ(GameLog(dir.File("saves")), ReadFile(fixtures + "/window-session.log"));
}

TEST(ScriptProcessTest, TheReplayedSessionReadsTheRecordedClock) {
  test::TempDir dir;
  std::string text = ReadFile(std::string(OREWHEEL_FIXTURES_DIR) + "/window-session.rec");
  std::smatch clock;
  // The match includes the line breaks on both sides, so clock[0] stands for the whole line and
  // the replacement has to bring both breaks back.
  ASSERT_TRUE(std::regex_search(text, clock, std::regex("\nclock ([0-9]+)\n")));
  constexpr long long DAY = 86400000;
  // The clock counts milliseconds. A thousand days are 86400000000 of them, more than 32 bits
  // hold, hence the long long.
  long long earlier = std::stoll(clock[1]) - 1000 * DAY;
  WriteFile(dir.File("earlier.rec"), Replace(text, clock[0], "\nclock " + std::to_string(earlier) + "\n"));
  ASSERT_EQ(Game(dir, "--replay '" + dir.File("earlier.rec") + "'").code, 0);
  std::smatch day;
  // Kept in a variable because the match results point into the searched string, which has to
  // outlive them.
  std::string store = StoreDump(dir.File("saves"));
  ASSERT_TRUE(std::regex_search(store, day, std::regex("PREFS_DAYS_REG\\|([0-9]+)\n"))) << store;
  // The first-start day comes from the recording, a thousand days before the fixture's.
  std::string fixtureStore = ReadFile(std::string(OREWHEEL_FIXTURES_DIR) + "/window-session.store");
  std::smatch fixtureDay;
  ASSERT_TRUE(std::regex_search(fixtureStore, fixtureDay, std::regex("PREFS_DAYS_REG\\|([0-9]+)\n")));
  // The store counts in whole days, so shifting the clock by exact days moves the number by
  // exactly 1000, whatever the time of day.
  EXPECT_EQ(std::stoi(day[1]), std::stoi(fixtureDay[1]) - 1000);
}

TEST(ScriptProcessTest, AReplayOfAnotherVersionOrADamagedFileIsRefused) {
  test::TempDir dir;
  std::string text = ReadFile(std::string(OREWHEEL_FIXTURES_DIR) + "/window-session.rec");
  WriteFile(dir.File("v3.rec"), Replace(text, "orewheel-recording 1", "orewheel-recording 3"));
  WriteFile(dir.File("cut.rec"), text.substr(0, text.size() / 2));
  struct Case {
    const char* file;
    const char* line;
  };
  const Case cases[] = {
      {"v3.rec", "v3.rec: refused, line 1: recording version 3, this game reads versions 1 to 2\n"},
      {"cut.rec", "cut.rec: refused, line "},
      {"none.rec", "none.rec: refused, cannot be read\n"},
  };
  for (const Case& c : cases) {
    GameRun run = Game(dir, "--replay '" + dir.File(c.file) + "'");
    EXPECT_EQ(run.code, 2) << c.file;
    EXPECT_NE(run.output.find(std::string("replay ") + dir.File(c.line)), std::string::npos) << run.output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("saves")));
}

}  // namespace
}  // namespace ow::app
