#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>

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
  std::unique_ptr<PreferencesStore> OpenStore() { return std::make_unique<PreferencesStore>(Folder()); }
  std::string StorePath() const { return Folder() + "/" + PreferencesStore::FILE_NAME; }

  test::TempDir _dir;
  test::LogCapture _logs;
};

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

TEST_F(PreferencesStoreTest, AKeyOfAnotherTypeReadsAsTheDefault) {
  auto store = OpenStore();
  store->SetString("text", "12");
  store->SetInt("number", 12);
  store->SetFloat("ratio", 2.0f);
  ASSERT_TRUE(store->Flush());
  for (const auto& s : {std::move(store), OpenStore()}) {
    EXPECT_EQ(s->GetInt("text", -1), -1);
    EXPECT_EQ(s->GetFloat("number", -1), -1);
    EXPECT_EQ(s->GetString("number", "d"), "d");
    EXPECT_EQ(s->GetInt("ratio", -1), -1);
    EXPECT_EQ(s->GetInt("missing", 7), 7);
  }
}

TEST_F(PreferencesStoreTest, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  fs::create_directories(Folder());
  {
    std::ofstream garbage(StorePath(), std::ios::binary);
    for (int i = 0; i < 4096; ++i) garbage.put(static_cast<char>((i * 37 + 11) % 256));
  }
  auto store = OpenStore();
  ASSERT_EQ(_logs.Errors().size(), 1u);
  EXPECT_NE(_logs.Errors()[0].find("moved aside"), std::string::npos) << _logs.Errors()[0];

  int asideCount = 0;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) ++asideCount;
  }
  EXPECT_EQ(asideCount, 1);
  EXPECT_FALSE(store->HasKey("anything"));
  store->SetInt("coins", 9);
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(OpenStore()->GetInt("coins"), 9);
}

TEST_F(PreferencesStoreTest, AFailedFlushKeepsThePendingChangesAndSaysSo) {
  auto store = OpenStore();
  store->SetInt("coins", 1);
  ASSERT_TRUE(store->Flush());
  store->SetBusyTimeout(10);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store->SetInt("coins", 2);
  store->DeleteKey("never");
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(_logs.Errors().size(), 1u);
  EXPECT_TRUE(store->HasPendingChanges());
  EXPECT_EQ(store->GetInt("coins"), 2);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(OpenStore()->GetInt("coins"), 2);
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
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);

  auto blocked = OpenStore();
  EXPECT_EQ(blocked->GetInt("coins", 200), 200);
  EXPECT_EQ(_logs.Errors().size(), 1u);
  blocked->SetInt("coins", 200);
  EXPECT_FALSE(blocked->Flush());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_FALSE(blocked->Flush()) << "still not, once the other process is gone";
  blocked.reset();

  EXPECT_EQ(OpenStore()->GetInt("coins"), 900);
  EXPECT_EQ(_logs.Errors().size(), 1u);
  for (const auto& entry : fs::directory_iterator(Folder()))
    EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << "a busy file is no corrupt file";
}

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
    ASSERT_TRUE(store.Flush());
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store.FilePath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
  int walFrames = 0, folded = 0;
  ASSERT_EQ(sqlite3_wal_checkpoint_v2(other, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames, &folded), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_GE(walFrames, 1200) << "every commit is still in the WAL";

  std::string wal = store.FilePath() + "-wal";
  OpenEmptyScene();
  EXPECT_EQ(fs::file_size(wal), 0u);
  EXPECT_EQ(OpenStoreAt(DataDir())->GetInt("round"), 1199);
}

TEST_F(PreferencesStoreEngineTest, QuitFlushesAndFoldsTheWalIntoTheFile) {
  ASSERT_TRUE(PreferencesStore::HasInstance());
  PreferencesStore::Instance().SetInt("coins", 40);
  PreferencesStore::Instance().SetString("owned", "1_2");
  std::string path = PreferencesStore::Instance().FilePath();
  GetEngine().Quit();
  EXPECT_FALSE(PreferencesStore::Instance().IsOpen());

  EXPECT_TRUE(!fs::exists(path + "-wal") || fs::file_size(path + "-wal") == 0) << "the WAL is folded in at quit";
  sqlite3* db = nullptr;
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

}  // namespace
}  // namespace ow
