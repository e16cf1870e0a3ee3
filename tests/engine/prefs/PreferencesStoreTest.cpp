/*
 * Tests a key-value store kept in a SQLite file: what is pending, what is committed, and what
 * happens when the file is odd, damaged, locked or unwritable. Tests write through one store and
 * read through a second one on the same folder, since that one sees committed values and not the
 * first one's pending ones. Raw SQLite connections prepare bad files and hold locks, and child
 * processes stand in for kills and a full disk. Captured log lines are counted throughout, as a
 * problem should be told once and not at each call. The last tests run the store inside an engine,
 * where scene loads and quitting fold the WAL into the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PreferencesStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ow {
namespace {

namespace fs = std::filesystem;

class PreferencesStoreTest : public ::testing::Test {
 protected:
  // A folder that does not exist yet: the store makes it.
  std::string Folder() const { return _dir.File("saves/profile"); }
  // Each call gives an independent store on the same file. The pointer lets a test close it at a
  // chosen moment, by reset() or by leaving a scope.
  std::unique_ptr<PreferencesStore> OpenStore() { return std::make_unique<PreferencesStore>(Folder()); }
  std::string StorePath() const { return Folder() + "/" + PreferencesStore::FILE_NAME; }

  test::TempDir _dir;
  test::LogCapture _logs;
};

// The inner scope closes the first store, so the values read below can come from the file alone.
TEST_F(PreferencesStoreTest, ValuesOfEveryTypeSurviveAReopen) {
  {
    auto store = OpenStore();
    store->SetInt("coins", -70);
    store->SetFloat("volume", 0.35f);
    store->SetString("owned", "0_0_-1_12");
    store->SetString("empty", "");
    ASSERT_TRUE(store->Flush());
  }
  auto store = OpenStore();
  // The defaults differ from what was stored, so a value that was lost would show up as its
  // default.
  EXPECT_EQ(store->GetInt("coins", 5), -70);
  EXPECT_EQ(store->GetFloat("volume", 1), 0.35f);
  EXPECT_EQ(store->GetString("owned", "x"), "0_0_-1_12");
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "x"), "");
  EXPECT_TRUE(_logs.Errors().empty());
}

TEST_F(PreferencesStoreTest, NothingReachesTheFileBeforeFlush) {
  auto writer = OpenStore();
  writer->SetInt("coins", 1);
  ASSERT_TRUE(writer->Flush());
  writer->SetInt("coins", 2);
  writer->SetString("name", "new");
  EXPECT_EQ(writer->GetInt("coins"), 2) << "pending values are read back at once";

  // A temporary store opened while the writer still lives: it reads the committed 1, not the
  // writer's pending 2.
  EXPECT_EQ(OpenStore()->GetInt("coins"), 1);
  EXPECT_FALSE(OpenStore()->HasKey("name"));

  ASSERT_TRUE(writer->Flush());
  EXPECT_FALSE(writer->HasPendingChanges());
  EXPECT_EQ(OpenStore()->GetInt("coins"), 2);
  EXPECT_EQ(OpenStore()->GetString("name"), "new");
}

TEST_F(PreferencesStoreTest, DeletionsApplyToPendingAndCommittedValues) {
  auto store = OpenStore();
  store->SetInt("kept", 1);
  store->SetInt("gone", 2);
  ASSERT_TRUE(store->Flush());

  store->DeleteKey("gone");
  // Set and deleted between two flushes, so this key must leave no trace in the file either.
  store->SetInt("fresh", 3);
  store->DeleteKey("fresh");
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_FALSE(store->HasKey("fresh"));
  EXPECT_TRUE(OpenStore()->HasKey("gone")) << "a deletion waits for Flush like any write";
  ASSERT_TRUE(store->Flush());
  auto reopened = OpenStore();
  EXPECT_FALSE(reopened->HasKey("gone"));
  EXPECT_FALSE(reopened->HasKey("fresh"));
  EXPECT_EQ(reopened->GetInt("kept"), 1);

  // Order matters around DeleteAll: it drops the committed "kept" and the pending "pendingBefore",
  // while "after", set later, survives the same flush.
  store->SetInt("pendingBefore", 4);
  store->DeleteAll();
  store->SetInt("after", 5);
  EXPECT_FALSE(store->HasKey("kept"));
  EXPECT_FALSE(store->HasKey("pendingBefore"));
  EXPECT_EQ(OpenStore()->GetInt("kept"), 1);
  ASSERT_TRUE(store->Flush());
  reopened = OpenStore();
  EXPECT_FALSE(reopened->HasKey("kept"));
  EXPECT_FALSE(reopened->HasKey("pendingBefore"));
  EXPECT_EQ(reopened->GetInt("after"), 5);
}

// Values written by an older build or by hand: each row is put in with its own SQL literal.
TEST_F(PreferencesStoreTest, StoredValuesOfAnotherTypeAreReadAsTheNumberTheyHold) {
  // These serve as the default passed to the getters and as the mark for "unreadable" in the
  // table. No row holds -1 as a real value, so the two cannot be confused.
  constexpr int NO_INT = -1;
  constexpr float NO_FLOAT = -1;
  struct Case {
    const char* literal;
    int asInt;
    float asFloat;
  };
  // Text may carry spaces or a sign but has to be a number as a whole: '12abc' is refused, not
  // read as 12. An int needs a whole value in range, so '3.0' gives 3, while 4242.5 and 9999999999
  // are readable as floats only. 1e300 is too large even for a float.
  const Case cases[] = {
      {"'17'", 17, 17},
      {"4242.0", 4242, 4242},
      {"' -8 '", -8, -8},
      {"'+5'", 5, 5},
      {"'3.0'", 3, 3},
      {"'-2.5'", NO_INT, -2.5f},
      {"4242.5", NO_INT, 4242.5f},
      {"2147483647", 2147483647, 2147483647.0f},
      {"9999999999", NO_INT, 9999999999.0f},
      {"3.0e9", NO_INT, 3.0e9f},
      {"1e300", NO_INT, NO_FLOAT},
      {"'abc'", NO_INT, NO_FLOAT},
      {"''", NO_INT, NO_FLOAT},
      {"'12abc'", NO_INT, NO_FLOAT},
      {"'nan'", NO_INT, NO_FLOAT},
  };
  // Opened and closed once so that the file and its prefs table exist for the raw inserts.
  OpenStore().reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The literal is pasted into the statement rather than bound, so '17' arrives as text and
    // 4242.0 as a number.
    std::string sql = "INSERT INTO prefs VALUES ('k" + std::to_string(i) + "', " + cases[i].literal + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  sqlite3_close(db);

  auto store = OpenStore();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    std::string key = "k" + std::to_string(i);
    // Cleared per key and followed by two identical reads: a bad value must log one line, not two,
    // and that line must name the key.
    _logs.Clear();
    EXPECT_EQ(store->GetInt(key, NO_INT), c.asInt) << c.literal;
    EXPECT_EQ(store->GetInt(key, NO_INT), c.asInt) << c.literal;
    EXPECT_EQ(_logs.Errors().size(), c.asInt == NO_INT ? 1u : 0u) << c.literal << " is told once";
    if (c.asInt == NO_INT) {
      EXPECT_NE(_logs.Errors()[0].find(key), std::string::npos) << _logs.Errors()[0];
    }
    _logs.Clear();
    EXPECT_EQ(store->GetFloat(key + "", NO_FLOAT), c.asFloat) << c.literal;
  }
  // k1 is the row holding the number 4242.0, and k0 is the row holding the text '17'. Text reads
  // as a number, but a number does not read as text.
  EXPECT_EQ(store->GetString("k1", "d"), "d") << "a number is no text";
  EXPECT_EQ(store->GetString("k0", "d"), "17");

  // Written again, a key that was reported is reported again when it goes bad.
  store->SetString("k11", "7");
  // k11 held 'abc' and was already reported in the loop, so without the rewrite a later bad value
  // would stay silent.
  EXPECT_EQ(store->GetInt("k11", NO_INT), 7);
  _logs.Clear();
  store->SetString("k11", "x");
  EXPECT_EQ(store->GetInt("k11", NO_INT), NO_INT);
  EXPECT_EQ(_logs.Errors().size(), 1u);
}

TEST_F(PreferencesStoreTest, ALongBadValueIsCutInTheLogLine) {
  std::string huge(10'000'000, 'x');  // NOLINT(bugprone-string-constructor): meant to be huge
  // The letter fills bytes 79 and 80, so a cut after 80 bytes would leave half of it. The log line
  // is expected to keep the 79 x's and drop the whole letter before the ellipsis.
  huge.replace(79, 2, "\u00e9");      // a two-byte letter across the cut is not split
  {
    auto store = OpenStore();
    store->SetString("coins", huge);
    ASSERT_TRUE(store->Flush());
  }
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("coins", 200), 200);
  ASSERT_EQ(_logs.Errors().size(), 1u);
  const std::string line = _logs.Errors()[0];
  EXPECT_LT(line.size(), 200u);
  EXPECT_NE(line.find("coins"), std::string::npos);
  EXPECT_NE(line.find(std::string(79, 'x') + "\u2026"), std::string::npos) << line;

  _logs.Clear();
  // The length is given because the text holds a NUL, which would otherwise end it after "34".
  // Line feed, NUL and carriage return each become one space in the log, giving "12 34" and two
  // spaces.
  store->SetString("coins", std::string("12\n34\0\r", 7));
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(OpenStore()->GetInt("coins", 200), 200);
  ASSERT_EQ(_logs.Errors().size(), 1u);
  EXPECT_NE(_logs.Errors()[0].find("(\"12 34  \")"), std::string::npos) << "one line: " << _logs.Errors()[0];
}

TEST_F(PreferencesStoreTest, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  fs::create_directories(Folder());
  {
    std::ofstream garbage(StorePath(), std::ios::binary);
    // A fixed pattern, so each run meets the same 4096 bytes. The first byte is 11, not the 'S'
    // that a SQLite file begins with.
    for (int i = 0; i < 4096; ++i) garbage.put(static_cast<char>((i * 37 + 11) % 256));
  }
  auto store = OpenStore();
  // Opening alone finds the damage and reports it in one line, before any value is read or
  // written.
  ASSERT_EQ(_logs.Errors().size(), 1u);
  EXPECT_NE(_logs.Errors()[0].find("moved aside"), std::string::npos) << _logs.Errors()[0];

  int asideCount = 0;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    // rfind with position 0 can match only at the start, so this is a prefix test.
    if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) ++asideCount;
  }
  EXPECT_EQ(asideCount, 1);
  EXPECT_FALSE(store->HasKey("anything"));
  store->SetInt("coins", 9);
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(OpenStore()->GetInt("coins"), 9);
}

// Lists files moved aside by the mark in their name, so a test can tell one replacement from none
// or several.
std::vector<std::string> AsideFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos) names.push_back(name);
  }
  return names;
}

// Hand-edited stores that read but would never take a save: each is moved aside, what
// it held is carried into a fresh store, and saving works again.
TEST_F(PreferencesStoreTest, AHandEditedStoreThatCannotTakeASaveIsReplaced) {
  // Three ways to read well but refuse a save: a view cannot be inserted into, a key column
  // without a uniqueness rule cannot identify a row to replace, and a trigger aborts each insert.
  const char* shapes[] = {
      "CREATE TABLE real_prefs (key TEXT PRIMARY KEY, value); INSERT INTO real_prefs VALUES ('coins', 42);"
      "CREATE VIEW prefs AS SELECT key, value FROM real_prefs;",
      "CREATE TABLE prefs (key TEXT, value); INSERT INTO prefs VALUES ('coins', 42);",
      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value); INSERT INTO prefs VALUES ('coins', 42);"
      "CREATE TRIGGER keep BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'read only'); END;",
  };
  for (const char* sql : shapes) {
    SCOPED_TRACE(sql);
    // Starts each shape from an empty folder; files moved aside for the previous shape would spoil
    // the count of one.
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    _logs.Clear();

    auto store = OpenStore();
    EXPECT_EQ(AsideFiles(Folder()).size(), 1u);
    EXPECT_EQ(store->GetInt("coins"), 42);
    store->SetInt("coins", 43);
    ASSERT_TRUE(store->Flush());
    // Closed first, so that the 43 read next comes from the replaced file.
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("coins"), 43);
  }
}

// Overwrites one page of the closed store, found by the name of what it holds.
void DamagePage(const std::string& path, const char* sqlOfRootPage) {
  // The ASSERT macros leave the function they stand in, which must therefore return void. A
  // failure here ends this helper, not the test that called it.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, sqlOfRootPage, -1, &stmt, nullptr), SQLITE_OK);
  // The caller's query has to give the page number in the first column of its first row.
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  int page = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  int pageSize = 0;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  pageSize = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  // SQLite prefers a page in the WAL to the same page in the main file, so a leftover WAL could
  // hide the damage. Closing the last connection normally folds it in and removes it.
  ASSERT_FALSE(fs::exists(path + "-wal")) << "the damage must reach the main file";
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // Pages are numbered from 1: with a page size of 4096, page 3 starts at byte 8192 and writing
  // starts at 8200. The first 8 bytes stay as they were, and filling stops at the page's end, so
  // neighbouring pages and the file's size do not change.
  file.seekp(static_cast<std::streamoff>(page - 1) * pageSize + 8);
  for (int i = 8; i < pageSize; ++i) file.put(static_cast<char>(0xA5));
}

// The index of keys is damaged but the table still reads: without a check at open every
// save fails as "database disk image is malformed", on every run.
TEST_F(PreferencesStoreTest, ADamagedIndexIsReplacedAndWhatWasReadCarriedOver) {
  {
    auto store = OpenStore();
    // Forty numbered keys and "owned" make the 41 values that the log line must report as carried
    // over.
    for (int i = 0; i < 40; ++i) store->SetInt("key" + std::to_string(i), i * 10);
    store->SetString("owned", "0_0_-1_12");
    ASSERT_TRUE(store->Flush());
  }
  // sqlite_master lists the first page of each table and index; the index here is the one SQLite
  // keeps for the key column.
  DamagePage(StorePath(), "SELECT rootpage FROM sqlite_master WHERE type = 'index'");

  {
    auto store = OpenStore();
    ASSERT_EQ(_logs.Errors().size(), 1u);
    EXPECT_NE(_logs.Errors()[0].find("41 values carried"), std::string::npos) << _logs.Errors()[0];
    EXPECT_EQ(_logs.Errors()[0].find('\n'), std::string::npos) << "SQLite's report on one line";
    EXPECT_EQ(store->GetInt("key39"), 390);
    // One new key and one changed key, so the fresh store has to manage both an insert and a
    // replacement.
    store->SetInt("coins", 77);
    store->SetInt("key0", -5);
    EXPECT_TRUE(store->Flush());
  }
  ASSERT_EQ(AsideFiles(Folder()).size(), 1u);
  // The second open must be silent: the store that replaced the damaged one has to pass the same
  // check itself.
  _logs.Clear();
  auto store = OpenStore();
  EXPECT_TRUE(_logs.Errors().empty());
  EXPECT_EQ(store->GetInt("coins"), 77);
  EXPECT_EQ(store->GetInt("key0"), -5);
  EXPECT_EQ(store->GetInt("key17"), 170);
  EXPECT_EQ(store->GetString("owned"), "0_0_-1_12");
  store->SetInt("coins", 78);
  EXPECT_TRUE(store->Flush());
}

// A store of 40 values with a damaged index, whose latest values sit in its -wal: a
// salvage that read the file without its journal would carry older values.
void MakeDamagedStoreWithWal(const std::string& folder) {
  {
    PreferencesStore store(folder);
    for (int i = 0; i < 40; ++i) store.SetInt("key" + std::to_string(i), i);
    ASSERT_TRUE(store.Flush());
  }
  const std::string path = folder + "/" + PreferencesStore::FILE_NAME;
  // Damage comes before the update, because DamagePage needs a store without a WAL. The update
  // then lands in a new WAL beside the damaged file.
  DamagePage(path, "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Without this setting, closing the last connection would fold the WAL into the main file and
  // delete it, and the case under test would be gone.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // By row id, so the damaged index of keys is never read.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = value + 1000 WHERE rowid > 0", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  // From here key7 is 7 in the main file and 1007 in the WAL, so a salvage that ignored the WAL is
  // visible in each value.
  ASSERT_TRUE(fs::exists(path + "-wal"));
}

// In a child process: opens the store and ends at once, as a kill would, when the salvage
// reaches its step `killAt` (exit 9), or after the open (exit 0).
int OpenAndDieAtStep(const std::string& folder, int killAt) {
  test::LogCapture logs;
  int step = 0;
  // The store calls this function at each step of a salvage. Steps count from 0, so killAt 0 dies
  // at the first one.
  PreferencesStore store(folder, [&] {
    // _Exit runs no destructors and no exit handlers, so the store gets no chance to close or tidy
    // its files.
    if (step++ == killAt) std::_Exit(9);
  });
  // Also _Exit, so that the child never returns into the test runner and goes on with the parent's
  // tests.
  std::_Exit(0);
}

// The game is killed at each step of a salvage, and the next start killed again at each
// of its own: whatever the moment, the start after that holds every value the damaged
// file held, in a store that takes saves.
TEST_F(PreferencesStoreTest, AKillAtAnyStepOfASalvageKeepsEveryValue) {
  // Returns true when the child died at the given step. False means it opened the store without
  // reaching that step, which is how the loops below learn that they are past the last one.
  auto killedAt = [&](int step) {
    // fork copies unwritten output buffers into the child; emptying them first leaves nothing that
    // could be printed twice.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) OpenAndDieAtStep(Folder(), step);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 9;
  };
  auto expectEveryValue = [&] {
    auto store = OpenStore();
    EXPECT_FALSE(store->IsReadOnly());
    // 1000 + i is the value from the WAL; a plain i would mean that the salvage read the main file
    // alone.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(store->GetInt("key" + std::to_string(i), -1), 1000 + i) << "key" << i;
    store->SetInt("coins", 5);
    EXPECT_TRUE(store->Flush());
    store.reset();
    // A completed salvage leaves no half-built file behind, even when an earlier start was killed
    // while making one.
    EXPECT_FALSE(fs::exists(StorePath() + PreferencesStore::SALVAGE_SUFFIX));
    _logs.Clear();
    EXPECT_EQ(OpenStore()->GetInt("coins"), 5);
    EXPECT_EQ(_logs.Errors().size(), 0u) << "a store that holds together";
  };
  int steps = 0;
  // No fixed count of steps: the loop ends at the first number that a salvage does not reach, so
  // steps added to the salvage later are covered without a change here.
  for (;; ++steps) {
    SCOPED_TRACE("killed at step " + std::to_string(steps));
    fs::remove_all(Folder());
    MakeDamagedStoreWithWal(Folder());
    if (!killedAt(steps)) break;
    expectEveryValue();
    // For each first kill, the second start is killed at its own step 0, 1, 2 and so on until it
    // gets through. The damaged store is rebuilt each time, because the check before has already
    // repaired it.
    for (int again = 0;; ++again) {
      SCOPED_TRACE("then at step " + std::to_string(again));
      fs::remove_all(Folder());
      MakeDamagedStoreWithWal(Folder());
      ASSERT_TRUE(killedAt(steps));
      if (!killedAt(again)) break;
      expectEveryValue();
    }
  }
  // Guards against an empty pass: if the step function were never called, the loop would end at
  // once with nothing tested.
  EXPECT_GE(steps, 5) << "a salvage has steps to be killed at";
}

// The store's file, its folder or its disk refuses writes while the save still reads.
// The save is loaded, the run plays on in memory, and the file is never written.
TEST_F(PreferencesStoreTest, ASaveThatCannotBeWrittenIsLoadedReadOnly) {
  if (geteuid() == 0)
    GTEST_SKIP() << "running as root, where permissions do not stop writes (the full-disk test covers this)";
  struct Case {
    const char* name;
    // Chooses what loses its write permission: the folder, where no new file can then be made, or
    // the store's own file.
    bool folder;
  };
  for (const Case& c : {Case{"read-only folder", true}, Case{"read-only file", false}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Folder());
    {
      auto store = OpenStore();
      store->SetInt("coins", 900);
      store->SetString("owned", "1_2");
      ASSERT_TRUE(store->Flush());
    }
    std::string target = c.folder ? Folder() : StorePath();
    fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    _logs.Clear();
    {
      auto store = OpenStore();
      EXPECT_EQ(store->GetInt("coins", 200), 900);
      EXPECT_EQ(store->GetString("owned"), "1_2");
      EXPECT_TRUE(store->IsReadOnly());
      store->SetInt("coins", 950);
      // Two refused flushes and the quit below must still leave a single error line for the whole
      // run, which is counted after the store is gone.
      EXPECT_FALSE(store->Flush());
      EXPECT_FALSE(store->Flush());
      EXPECT_EQ(store->GetInt("coins"), 950) << "play goes on in memory";
      store->OnQuit();
    }
    EXPECT_EQ(_logs.Errors().size(), 1u);
    // Given back before the next round, since remove_all cannot empty a folder that refuses
    // writes.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    // 900, not the 950 that was played with in memory: neither a flush nor the quit reached the
    // file.
    EXPECT_EQ(OpenStore()->GetInt("coins"), 900);
    EXPECT_TRUE(AsideFiles(Folder()).empty());
  }
}

// Runs in a child process, where no file may grow, as on a full disk. The exit code tells
// what went wrong, as the child cannot write even its own output files.
int PlayOnAFullDisk(const std::string& folder) {
  // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, the
  // write fails with an error that the store can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // A limit of 0 bytes lets no file grow. It holds for the calling process, so it must be set in
  // the child, or the parent's later tests could not write.
  limit.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &limit);
  test::LogCapture logs;
  PreferencesStore store(folder);
  // Each problem has its own bit so that one exit code can carry several: 6 means that a flush
  // claimed success and that the count of error lines was wrong.
  int problems = 0;
  if (store.GetInt("coins", 200) != 900) problems |= 1;
  store.SetInt("coins", 950);
  if (store.Flush()) problems |= 2;
  store.OnQuit();
  if (logs.Errors().size() != 1) problems |= 4;
  return problems;
}

// A disk that takes no more bytes, made by a file size limit so it holds when the tests
// run as root.
TEST_F(PreferencesStoreTest, AFullDiskLoadsTheSaveReadOnly) {
  {
    auto store = OpenStore();
    store->SetInt("coins", 900);
    ASSERT_TRUE(store->Flush());
  }
  // Taken before the child runs, to show afterwards that the file neither grew nor shrank.
  auto sizeBefore = fs::file_size(StorePath());
  std::fflush(nullptr);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // Leaves with _Exit so that the child skips the fixture's teardown and the runner's report,
  // which belong to the parent.
  if (child == 0) std::_Exit(PlayOnAFullDisk(Folder()));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  int problems = WEXITSTATUS(status);
  EXPECT_FALSE(problems & 1) << "the save was not loaded";
  EXPECT_FALSE(problems & 2) << "a flush claimed success";
  EXPECT_FALSE(problems & 4) << "not exactly one error line";
  EXPECT_EQ(OpenStore()->GetInt("coins"), 900);
  EXPECT_EQ(fs::file_size(StorePath()), sizeBefore);
  EXPECT_TRUE(AsideFiles(Folder()).empty());
}

TEST_F(PreferencesStoreTest, AFailedFlushKeepsThePendingChangesAndSaysSo) {
  auto store = OpenStore();
  store->SetInt("coins", 1);
  ASSERT_TRUE(store->Flush());
  // A short wait for the lock, so that the flushes meant to fail do so quickly.
  store->SetBusyTimeout(10);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until the rollback, so the
  // store's commit cannot start.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store->SetInt("coins", 2);
  store->DeleteKey("never");
  EXPECT_FALSE(store->Flush());
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(_logs.Errors().size(), 1u) << "a locked store is told once, not at every flush";
  EXPECT_TRUE(store->HasPendingChanges());
  EXPECT_EQ(store->GetInt("coins"), 2);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set again here: the changes kept from the failed flushes are what gets written.
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(OpenStore()->GetInt("coins"), 2);
}

// What a crash test relies on: told before each commit with the values it will write
// readable, and after it only when it reached the file.
TEST_F(PreferencesStoreTest, TheCommitObserverSeesEachCommitBeforeAndAfter) {
  auto store = OpenStore();
  std::vector<std::string> told;
  // The flag is passed on to ValueText, so "before" shows the value about to be written and
  // "after" the one that is committed.
  store->SetCommitObserver([&](bool committed) {
    told.push_back(std::string(committed ? "after " : "before ") + store->ValueText("coins", committed).value_or("-"));
  });
  store->SetInt("coins", 1);
  ASSERT_TRUE(store->Flush());
  ASSERT_TRUE(store->Flush());  // nothing pending: no commit
  store->SetInt("coins", 2);
  store->SetBusyTimeout(10);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // This flush is told "before" but fails, so no "after" follows. The later successful flush
  // starts over, which is why "before 2" stands twice in the expected list.
  EXPECT_FALSE(store->Flush());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(told, (std::vector<std::string>{"before 1", "after 1", "before 2", "before 2", "after 2"}));
}

// Another process holds the file when the game starts: this run read nothing, so what it
// saves (built on defaults) must not replace the real save.
TEST_F(PreferencesStoreTest, AStoreThatCouldNotBeReadNeverWritesOverIt) {
  {
    auto first = OpenStore();
    first->SetInt("coins", 900);
    ASSERT_TRUE(first->Flush());
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
  // The journal mode is changed first because in WAL mode a writer does not shut out readers. With
  // a rollback journal, BEGIN EXCLUSIVE keeps other connections from reading too, so the store
  // opened next finds nothing it can load.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);

  auto blocked = OpenStore();
  // 200 is the default, not the saved 900. Writing it back, as the next lines try to, would lose
  // the real value.
  EXPECT_EQ(blocked->GetInt("coins", 200), 200);
  EXPECT_EQ(_logs.Errors().size(), 1u);
  blocked->SetInt("coins", 200);
  EXPECT_FALSE(blocked->Flush());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The refusal lasts as long as this store object: it never learned what the file holds, so the
  // lock's end does not make its values fit to save.
  EXPECT_FALSE(blocked->Flush()) << "still not, once the other process is gone";
  blocked.reset();

  EXPECT_EQ(OpenStore()->GetInt("coins"), 900);
  // Still the one line from the blocked open: the refused flushes and the clean reopen added none.
  EXPECT_EQ(_logs.Errors().size(), 1u);
  for (const auto& entry : fs::directory_iterator(Folder()))
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << "a busy file is no corrupt file";
}

// Runs the store as an engine system on the test's data folder, reached through Instance().
// OpenStoreAt opens a second, separate store on the same folder to see what is committed.
class PreferencesStoreEngineTest : public test::EngineTest {
 protected:
  static std::unique_ptr<PreferencesStore> OpenStoreAt(const std::string& folder) {
    return std::make_unique<PreferencesStore>(folder);
  }
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
};

TEST_F(PreferencesStoreEngineTest, TheWalIsFoldedInAtSceneLoadsAndNeverDuringPlay) {
  PreferencesStore& store = PreferencesStore::Instance();
  // SQLite's automatic checkpoint would run once the WAL passes 1000 pages.
  for (int i = 0; i < 1200; ++i) {
    store.SetInt("round", i);
    // Flushed in each round, so each value is a commit of its own and adds at least one frame to
    // the WAL: 1200 commits pass the limit of 1000 pages.
    ASSERT_TRUE(store.Flush());
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.FilePath().c_str(), &other), SQLITE_OK);
  // SQLite opens a file only when it is first needed; this read attaches the connection to the
  // WAL, so the checkpoint call can count its frames.
  ASSERT_EQ(sqlite3_exec(other, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
  int walFrames = 0, folded = 0;
  // A passive checkpoint reports the number of frames in the WAL and does not shorten the file, so
  // the empty WAL expected below has to come from the scene load.
  ASSERT_EQ(sqlite3_wal_checkpoint_v2(other, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames, &folded), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_GE(walFrames, 1200) << "every commit is still in the WAL";

  std::string wal = store.FilePath() + "-wal";
  OpenEmptyScene();
  EXPECT_EQ(fs::file_size(wal), 0u);
  // The last round wrote 1199, and with the WAL empty that value has to come from the main file.
  EXPECT_EQ(OpenStoreAt(DataDir())->GetInt("round"), 1199);
}

TEST_F(PreferencesStoreEngineTest, QuitFlushesAndFoldsTheWalIntoTheFile) {
  ASSERT_TRUE(PreferencesStore::HasInstance());
  PreferencesStore::Instance().SetInt("coins", 40);
  PreferencesStore::Instance().SetString("owned", "1_2");
  std::string path = PreferencesStore::Instance().FilePath();
  // No Flush is called by the test, so the values found in the file afterwards were written by
  // quitting.
  GetEngine().Quit();
  EXPECT_FALSE(PreferencesStore::Instance().IsOpen());

  // Either outcome is fine: SQLite deletes the WAL when the last connection closes, or a
  // checkpoint has cut it to nothing.
  EXPECT_TRUE(!fs::exists(path + "-wal") || fs::file_size(path + "-wal") == 0) << "the WAL is folded in at quit";
  sqlite3* db = nullptr;
  // Read through a plain read-only connection, so that the check does not depend on the store's
  // own loading.
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'coins'", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(stmt, 0), 40);
  sqlite3_finalize(stmt);
  sqlite3_close(db);

  Restart();
  EXPECT_EQ(PreferencesStore::Instance().GetString("owned"), "1_2");
}

// Installs no store. Instance() still gives an object that can be used, which holds values in
// memory and is not open.
class NoStoreEngineTest : public test::EngineTest {};

// Each engine is told once that it has no store, however often it asks and in any order of tests.
TEST_F(NoStoreEngineTest, AMissingStoreIsSaidOncePerEngineAndKeepsValuesInMemory) {
  Logs().Clear();
  PreferencesStore::Instance().SetInt("coins", 5);
  // Succeeds although nothing is written, so callers need no special case for an engine without a
  // store.
  EXPECT_TRUE(PreferencesStore::Instance().Flush());
  EXPECT_EQ(PreferencesStore::Instance().GetInt("coins"), 5);
  EXPECT_FALSE(PreferencesStore::Instance().IsOpen());
  EXPECT_EQ(Logs().Count("PreferencesStore: no store is installed; values live in memory only"), 1);
  Restart();
  EXPECT_EQ(PreferencesStore::Instance().GetInt("coins", -1), -1) << "a new engine starts with nothing";
  // The captured log outlives the restart, so the count goes from 1 to 2: one line for each
  // engine, despite several calls in the first.
  EXPECT_EQ(Logs().Count("PreferencesStore: no store is installed; values live in memory only"), 2);
}

}  // namespace
}  // namespace ow
