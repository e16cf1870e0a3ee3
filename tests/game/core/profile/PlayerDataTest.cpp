/*
 * These tests load, change, save and reload the player's profile against a real preferences store
 * in a temporary data folder. Control usually runs from a stored value through an engine restart
 * and LoadLocalData to the profile's fields, then back through SaveData or an operation that
 * writes its own key. A restart ends the old profile, so it has to be fetched again. Checks on the
 * running store see unflushed writes, while checks on a second store opened over the folder see
 * only flushed ones. The last tests reset the profile directly and through SecretButton.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/context/DataAssets.h"
#include "game/context/TextKeys.h"
#include "game/core/profile/DateTimeUtils.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/profile/SecretButton.h"
#include "game/core/profile/StringUtils.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

using Ints = std::vector<int>;

// Runs each test with a preferences store on the test's data folder and a fixed clock. The folder
// outlives a restart while engine and shared assets do not, which is how a new process is
// imitated.
class ProfileTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }

  void SetUp() override {
    EngineTest::SetUp();
    // A fixed day makes day counts exact and independent of when the tests run.
    SetDate(DateTimeUtils::MakeUTC(2026, 12, 23, 10, 30, 0));
  }
  PlayerData& Profile() { return DataAssets::Get<PlayerData>(); }
  PreferencesStore& Store() { return PreferencesStore::Instance(); }
  // What a fresh start would read: only what has been flushed.
  std::unique_ptr<PreferencesStore> OnDisk() { return std::make_unique<PreferencesStore>(DataDir()); }
  // A new process over the same save folder: fresh engine, fresh data assets.
  PlayerData& RestartAndLoad() {
    Restart();
    Profile().LoadLocalData();
    return Profile();
  }
  // Prepares what the next load will find. It stops short of loading, so a test can still clear
  // the logs, fill catalogues or set debug values first.
  void StoreAndRestart(const std::function<void(PreferencesStore&)>& write) {
    write(Store());
    ASSERT_TRUE(Store().Flush());
    Restart();
  }
};

// Keeps every notification with the coin balance at that moment, which shows whether the profile
// changed before or after its listeners were told. The hook runs after the call is recorded, so it
// may edit the listener list.
class Recorder : public PlayerData::IPlayerDataListener {
 public:
  struct Call {
    PlayerData::DataType type;
    int amount;
    int coinsSeen;
    bool operator==(const Call&) const = default;
  };
  void OnPlayerDataChanged(PlayerData& p, PlayerData::DataType type, int amount) override {
    calls.push_back({type, amount, p.Coins});
    if (onCall) onCall();
  }
  std::vector<Call> calls;
  std::function<void()> onCall;
};

TEST_F(ProfileTest, FirstStartTakesTheDefaultsAndRegistersTheDay) {
  DataAssets::Get<SkinsCollection>().Load();
  PlayerData* registered = nullptr;
  // Starts at 0, a value the loaded field does not have, so a registration made too early would be
  // noticed.
  int currentWinSeen = 0;
  PlayerData::SetAnalyticsRegistration([&](PlayerData& p) {
    registered = &p;
    currentWinSeen = p.CurrentWin;
  });
  PlayerData& p = Profile();
  p.LoadLocalData();

  EXPECT_EQ(p.CurrentWin, 1);
  EXPECT_EQ(p.CurrentAttempt, 0);
  EXPECT_EQ(p.Coins, 200);
  // Seventeen cells: the first nine are the board, and index 9 holds the pickaxe on offer, here id
  // 1.
  EXPECT_EQ(p.OwnedWeapons, (Ints{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.RevealedWeapons, (Ints{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.Upgrades, (Ints{0, 0, 0, 0, 0}));
  EXPECT_EQ(p.CurrentSkin, 101);
  EXPECT_EQ(p.BackSkin, 1);
  EXPECT_EQ(p.LastRVWeaponWin, 0);
  EXPECT_EQ(p.LastSkinsShopWin, 1);
  EXPECT_EQ(p.DaysReg(), 0);
  EXPECT_EQ(registered, &p);
  EXPECT_EQ(currentWinSeen, 1) << "registration comes after the fields are loaded";
  int today = DateTimeUtils::GetNowDayFrom0001YearUTC();
  EXPECT_EQ(OnDisk()->GetInt(PlayerData::PREFS_DAYS_REG), today) << "the registration day is flushed at once";
  // Exactly two lines, so missing keys on a first start are not reported as errors.
  EXPECT_EQ(Logs().Texts(), (std::vector<std::string>{"Local Data Load Start", "Local Data Load End"}));

  // Changed in memory only; a real second load would bring back 200.
  p.Coins = 5;
  p.LoadLocalData();
  EXPECT_EQ(p.Coins, 5) << "a second load does nothing";

  // From 23 December 10:30 to 26 December 23:59:59 is almost four days, yet 3 is expected, because
  // calendar days are counted and the time of day is ignored.
  SetDate(DateTimeUtils::MakeUTC(2026, 12, 26, 23, 59, 59));
  PlayerData& later = RestartAndLoad();
  EXPECT_EQ(later.DaysReg(), 3);
  EXPECT_EQ(Store().GetInt(PlayerData::PREFS_DAYS_REG), today) << "written once per installation";
}

TEST_F(ProfileTest, SaveDataWritesTheWholeProfileForTheNextStart) {
  PlayerData& p = Profile();
  EXPECT_FALSE(p.SaveData()) << "nothing is saved before the first load";
  // An unloaded profile holds no player's values, so writing it would overwrite the stored ones.
  EXPECT_FALSE(Store().HasPendingChanges());

  p.LoadLocalData();
  // Values are chosen away from the first-start defaults, such as win 7 against 1 and coins 15
  // against 200, so a field that was not saved or not loaded stands out.
  p.CurrentWin = 7;
  p.CurrentAttempt = 3;
  p.Coins = 15;
  p.TotalCoinsGainedEvents = 4;
  p.TotalCoinsSpentEvents = 6;
  p.CurrentEXP = 11;
  p.TotalExp = 40;
  p.Stars = 9;
  p.TutorialCompleted = true;
  p.CurrentSkin = 105;
  p.BackSkin = 3;
  p.OwnedWeapons = {2, -1, 0, 0, 3, 0, 0, 0, 1, 4, 4, 0, 0, 0, 0, 0, 5};
  // Five entries come back as five: this list is not padded to its default length of ten.
  p.RevealedWeapons = {1, 1, 1, 1, 1};
  p.Upgrades = {1, 0, 2, 0, 3};
  EXPECT_TRUE(p.SaveData());
  EXPECT_TRUE(Logs().Contains("Local Data Saved"));
  EXPECT_FALSE(Store().HasPendingChanges());
  // Copied now because the restart ends the engine that p belongs to, and p must not be read after
  // it.
  const Ints owned = p.OwnedWeapons, revealed = p.RevealedWeapons, upgrades = p.Upgrades;

  PlayerData& q = RestartAndLoad();
  EXPECT_EQ(q.CurrentWin, 7);
  EXPECT_EQ(q.CurrentAttempt, 3);
  EXPECT_EQ(q.Coins, 15);
  EXPECT_EQ(q.TotalCoinsGainedEvents, 4);
  EXPECT_EQ(q.TotalCoinsSpentEvents, 6);
  EXPECT_EQ(q.CurrentEXP, 11);
  EXPECT_EQ(q.TotalExp, 40);
  EXPECT_EQ(q.Stars, 9);
  EXPECT_TRUE(q.TutorialCompleted);
  EXPECT_EQ(q.CurrentSkin, 105);
  EXPECT_EQ(q.BackSkin, 3);
  EXPECT_EQ(q.OwnedWeapons, owned);
  EXPECT_EQ(q.RevealedWeapons, revealed);
  EXPECT_EQ(q.Upgrades, upgrades);
}

TEST_F(ProfileTest, FlagsAndMarkersAreWrittenByTheirOwnOperations) {
  PlayerData& p = Profile();
  p.LoadLocalData();
  // Both win markers take the current win, so 6 is what they should store. No SaveData follows:
  // each operation has to flush its own key.
  p.CurrentWin = 6;
  p.OnRVWeaponClaim();
  p.OnSkinsShopOpen();
  p.SetAppRated();
  p.SetTutorialComplete(true);
  auto disk = OnDisk();
  EXPECT_EQ(disk->GetInt(TextKeys::PREFS_RV_WEAPON_WIN), 6);
  EXPECT_EQ(disk->GetInt(TextKeys::PREFS_SKINS_SHOP_WIN), 6);
  EXPECT_EQ(disk->GetInt(TextKeys::PREFS_RATED_APP), 1);
  EXPECT_EQ(disk->GetInt(TextKeys::PREFS_TUTORIAL), 1);

  PlayerData& q = RestartAndLoad();
  EXPECT_TRUE(q.AppRated);
  EXPECT_TRUE(q.IsGameRated);
  EXPECT_TRUE(q.TutorialCompleted);
  EXPECT_EQ(q.LastRVWeaponWin, 6);
  EXPECT_EQ(q.LastSkinsShopWin, 6);
}

TEST_F(ProfileTest, DebugValuesReplaceTheStoredOnes) {
  StoreAndRestart([](PreferencesStore& s) {
    s.SetInt(TextKeys::PREFS_COINS, 70);
    s.SetInt(TextKeys::PREFS_CURRENT_WIN, 3);
  });
  PlayerData& p = Profile();
  // Read during the load, so they must be set before it.
  p.debugCoins = 500;
  p.debugWin = 9;
  p.LoadLocalData();
  EXPECT_EQ(p.Coins, 500);
  EXPECT_EQ(p.CurrentWin, 9);
  ASSERT_TRUE(p.SaveData());
  // The next save makes a debug value permanent: 500 replaces the stored 70.
  EXPECT_EQ(OnDisk()->GetInt(TextKeys::PREFS_COINS), 500);
}

// One stored text and the list it should load as. The member pointer names the profile field, so a
// single loop can check four different lists.
struct StoredListCase {
  const char* key;
  const char* stored;
  std::vector<int> PlayerData::*field;
  Ints expected;
  bool reportsError;
};

TEST_F(ProfileTest, StoredListsAreRepairedOrKept) {
  const Ints defaultOwned{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  // Eight weapon entries give the default silently, while nine are padded with zeros to 17 and
  // eighteen are all kept. Upgrades are padded to five in the same way. Revealed weapons and skins
  // keep their stored length. An empty piece, a letter, a trailing separator or a number past the
  // int range rejects the whole list: the default is used and one error is logged, so "2_x" does
  // not keep its 2.
  const StoredListCase cases[] = {
      {TextKeys::PREFS_OWNED_WEAPONS, "0_0_0_0_0_0_0_0", &PlayerData::OwnedWeapons, defaultOwned, false},
      {TextKeys::PREFS_OWNED_WEAPONS, "", &PlayerData::OwnedWeapons, defaultOwned, false},
      {TextKeys::PREFS_OWNED_WEAPONS, "3_0_0_0_-1_0_0_0_2", &PlayerData::OwnedWeapons,
       Ints{3, 0, 0, 0, -1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, false},
      {TextKeys::PREFS_OWNED_WEAPONS, "0_0_0_0_0_0_0_0_0_1_0_0_0_0_0_0_0_6", &PlayerData::OwnedWeapons,
       Ints{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 6}, false},
      {TextKeys::PREFS_OWNED_WEAPONS, "1__3_0_0_0_0_0_0_0", &PlayerData::OwnedWeapons, defaultOwned, true},
      {TextKeys::PREFS_UPGRADES, "2_1", &PlayerData::Upgrades, Ints{2, 1, 0, 0, 0}, false},
      {TextKeys::PREFS_UPGRADES, "1_2_3_4_5_6", &PlayerData::Upgrades, Ints{1, 2, 3, 4, 5, 6}, false},
      {TextKeys::PREFS_UPGRADES, "2_x", &PlayerData::Upgrades, Ints{0, 0, 0, 0, 0}, true},
      {TextKeys::PREFS_REVEALED_WEAPONS, "1_1_0_1", &PlayerData::RevealedWeapons, Ints{1, 1, 0, 1}, false},
      {TextKeys::PREFS_REVEALED_WEAPONS, "1_1_", &PlayerData::RevealedWeapons, Ints{1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
       true},
      {TextKeys::PREFS_REVEALED_WEAPONS, "1_99999999999", &PlayerData::RevealedWeapons,
       Ints{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, true},
      {TextKeys::PREFS_SKINS, "101_102", &PlayerData::OwnedSkins, Ints{101, 102}, false},
      {TextKeys::PREFS_SKINS, "", &PlayerData::OwnedSkins, Ints{}, false},
      {TextKeys::PREFS_SKINS, "101_x", &PlayerData::OwnedSkins, Ints{}, true},
  };
  for (const StoredListCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = \"" + c.stored + "\"");
    StoreAndRestart([&](PreferencesStore& s) {
      // The folder is shared by all cases, so keys from the case before must go first.
      s.DeleteAll();
      s.SetString(c.key, c.stored);
    });
    Logs().Clear();
    Profile().LoadLocalData();
    EXPECT_EQ(Profile().*c.field, c.expected);
    EXPECT_EQ(Logs().Errors().size(), c.reportsError ? 1u : 0u);
  }
}

// Rows as an older build or a hand edit left them, each put in with its own SQL literal.
TEST_F(ProfileTest, TheStoredFaceSkinIsPutOnWhenTheProfileLoads) {
  for (int stored : {105, 999}) {
    SCOPED_TRACE(stored);
    StoreAndRestart([&](PreferencesStore& s) { s.SetInt(TextKeys::PREFS_FACE_ID, stored); });
    SkinsCollection& skins = DataAssets::Get<SkinsCollection>();
    // The list must be filled before the profile loads, since the load looks up the stored skin in
    // it.
    skins.Load();
    Profile().LoadLocalData();
    // The profile keeps even an id the list does not know; only putting it on is skipped.
    EXPECT_EQ(Profile().CurrentSkin, stored);
    // An id the list does not hold leaves the materials as they were: nothing on them yet.
    EXPECT_EQ(skins.AppliedSkinId(), stored == 105 ? 105 : 0);
  }
}

TEST_F(ProfileTest, StoredNumbersOfAnotherTypeLoadAndSaveBackAsInts) {
  struct Case {
    const char* key;
    std::string literal;
    int PlayerData::*field;
    int expected;
    bool reportsError;
  };
  // A whole number is accepted whatever its stored type: text '17', real 4242.0 and padded ' 99 '
  // all load. A word, a fraction such as 2.5 or an endless row of digits cannot be used, so the
  // field takes its first-start default, 200 coins or win 1, with one error.
  const Case cases[] = {
      {TextKeys::PREFS_CURRENT_WIN, "'17'", &PlayerData::CurrentWin, 17, false},
      {TextKeys::PREFS_COINS, "4242.0", &PlayerData::Coins, 4242, false},
      {TextKeys::PREFS_COINS, "' 99 '", &PlayerData::Coins, 99, false},
      {TextKeys::PREFS_COINS, "'lots'", &PlayerData::Coins, 200, true},
      {TextKeys::PREFS_CURRENT_WIN, "2.5", &PlayerData::CurrentWin, 1, true},
      {TextKeys::PREFS_CURRENT_WIN, "'" + std::string(100'000, '7') + "'", &PlayerData::CurrentWin, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.literal.substr(0, 20));
    // Leaves the table in the file with no row for the key, so the INSERT below adds the only one.
    StoreAndRestart([](PreferencesStore& s) { s.DeleteAll(); });
    // Written through SQLite directly, because SetInt could not store text or a real number.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Store().FilePath().c_str(), &db), SQLITE_OK);
    std::string sql = std::string("INSERT INTO prefs VALUES ('") + c.key + "', " + c.literal + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // A new store has to open the file to see a row added behind the running one.
    Restart();
    Logs().Clear();
    Profile().LoadLocalData();
    EXPECT_EQ(Profile().*c.field, c.expected);
    auto errors = Logs().Errors();
    // Stops the test here on a wrong count, since the first error is indexed next.
    ASSERT_EQ(errors.size(), c.reportsError ? 1u : 0u);
    if (c.reportsError) {
      EXPECT_NE(errors[0].find(c.key), std::string::npos) << errors[0];
      EXPECT_LT(errors[0].size(), 200u) << "a long value is cut";
    }
    ASSERT_TRUE(Profile().SaveData());
    // The fallback of -1 matches no expected value, so a key that was not written cannot pass.
    EXPECT_EQ(OnDisk()->GetInt(c.key, -1), c.expected);
  }
}

TEST_F(ProfileTest, ALongBadListIsCutInItsErrorLine) {
  // NOLINTNEXTLINE(bugprone-string-constructor): meant to be huge
  std::string list = "1_2_x_" + std::string(10'000'000, '5');
  StoreAndRestart([&](PreferencesStore& s) { s.SetString(TextKeys::PREFS_UPGRADES, list); });
  Logs().Clear();
  Profile().LoadLocalData();
  // The x in third place spoils the list, so the leading 1 and 2 are dropped too.
  EXPECT_EQ(Profile().Upgrades, (Ints{0, 0, 0, 0, 0}));
  auto errors = Logs().Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_LT(errors[0].size(), 200u);
  // The error shows the start of the list, where the bad piece is, and an ellipsis marks the cut.
  EXPECT_NE(errors[0].find("1_2_x_555"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("\u2026"), std::string::npos) << errors[0];
}

TEST_F(ProfileTest, RevealingAPickaxeGrowsTheListAndFlushes) {
  PlayerData& p = Profile();
  p.LoadLocalData();
  // Ids count from 1, so pickaxe 12 is index 11: the ten entries grow to twelve, with a 0 filling
  // index 10.
  p.SetWeaponRevealed(12, true);
  EXPECT_EQ(p.RevealedWeapons, (Ints{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(OnDisk()->GetString(TextKeys::PREFS_REVEALED_WEAPONS), "1_1_1_0_0_0_0_0_0_0_0_1");
  EXPECT_TRUE(p.IsWeaponRevealed(12));
  EXPECT_TRUE(p.IsWeaponRevealed(3));
  EXPECT_FALSE(p.IsWeaponRevealed(4));
  // Past the end of the list, and like id 0 below it reads as not revealed instead of failing.
  EXPECT_FALSE(p.IsWeaponRevealed(13));
  EXPECT_FALSE(p.IsWeaponRevealed(0));
  // Ids below 1 have no entry, so these calls change nothing and the list keeps its twelve.
  p.SetWeaponRevealed(0, false);
  p.SetWeaponRevealed(-2, false);
  EXPECT_EQ(p.RevealedWeapons.size(), 12u);

  // Skills count from 0, unlike pickaxes: two upgrades of skill 1 put 2 in the second entry. Skill
  // 5 is just past the five entries and -1 is before them, so both are ignored.
  p.UpgradeSkill(1, false);
  p.UpgradeSkill(1, false);
  p.UpgradeSkill(5, false);
  p.UpgradeSkill(-1, true);
  EXPECT_EQ(p.Upgrades, (Ints{0, 2, 0, 0, 0}));
  EXPECT_EQ(OnDisk()->GetString(TextKeys::PREFS_UPGRADES), "0_2_0_0_0");
}

TEST_F(ProfileTest, SpendingCoinsNotifiesTwiceAndCountsTheSpend) {
  PlayerData& p = Profile();
  p.LoadLocalData();
  p.Coins = 100;
  Recorder listener;
  p.AddListener(listener);
  // Adding the same listener again has no effect; otherwise each notification below would appear
  // twice.
  p.AddListener(listener);
  int spentBefore = p.TotalCoinsSpentEvents;

  p.SpendCoins(30, true);
  using T = PlayerData::DataType;
  // One spend sends the change as -30 and then the amount as 30. Both calls already see the new
  // balance, 100 - 30 = 70.
  EXPECT_EQ(listener.calls, (std::vector<Recorder::Call>{{T::Cash, -30, 70}, {T::Cash, 30, 70}}));
  EXPECT_EQ(p.Coins, 70);
  EXPECT_EQ(Store().GetInt(TextKeys::PREFS_COINS), 70);
  EXPECT_EQ(Store().GetInt(TextKeys::PREFS_COINS_SPENT), spentBefore + 1);
  EXPECT_FALSE(OnDisk()->HasKey(TextKeys::PREFS_COINS)) << "spending writes without a flush";

  listener.calls.clear();
  p.AddEXP(4, true);
  p.SpendStars(10, false);
  p.ResetExp(false);
  // Stars rise with experience, so 4 are there when 10 are spent: the balance stops at 0, but
  // listeners are still told 10. The reset reports 0 and clears only the current experience,
  // leaving the total at 4.
  EXPECT_EQ(listener.calls, (std::vector<Recorder::Call>{{T::Exp, 4, 70}, {T::Exp, 10, 70}, {T::Exp, 0, 70}}));
  EXPECT_EQ(p.Stars, 0);
  EXPECT_EQ(p.TotalExp, 4);
  EXPECT_EQ(p.CurrentEXP, 0);
  EXPECT_EQ(OnDisk()->GetInt(TextKeys::PREFS_TOTAL_EXP), 4) << "AddEXP with saving flushes";

  p.RemoveListener(listener);
  p.AddCoins(5, false);
  EXPECT_EQ(listener.calls.size(), 3u);
}

TEST_F(ProfileTest, ListenersChangedDuringANotificationAreHandledSafely) {
  PlayerData& p = Profile();
  p.LoadLocalData();
  Recorder first, second, late;
  auto gone = std::make_unique<Recorder>();
  p.AddListener(first);
  p.AddListener(*gone);
  p.AddListener(second);
  // Destroyed without being removed first, so the profile must skip it when it walks its
  // listeners.
  gone.reset();
  // Edits the list from inside a notification: second has not had its turn yet, and late is new.
  first.onCall = [&] {
    p.RemoveListener(second);
    p.AddListener(late);
  };
  p.AddCoins(1, false);
  EXPECT_EQ(first.calls.size(), 1u);
  EXPECT_TRUE(second.calls.empty()) << "removed before its turn";
  EXPECT_TRUE(late.calls.empty()) << "added during the walk";
  first.onCall = nullptr;
  p.AddCoins(1, false);
  EXPECT_EQ(late.calls.size(), 1u);
}

TEST_F(ProfileTest, WinningClearsTheBoardForTheNextLevel) {
  DiggerGameBalance& balance = DataAssets::Get<DiggerGameBalance>();
  balance.levels.assign(6, LevelData{});
  // Levels count from 1, so index 4 is level 5, the one reached by winning level 4.
  balance.levels[4].weaponId = 7;
  PlayerData& p = Profile();
  p.LoadLocalData();
  std::set<std::vector<int>> boards;
  // Three gift boxes in nine cells allow 84 boards, so with an even draw twelve identical rounds
  // are next to impossible.
  for (int round = 0; round < 12; ++round) {
    p.CurrentWin = 4;
    p.CurrentAttempt = 5;
    // Every cell is filled, so anything the win fails to clear would show.
    p.OwnedWeapons = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    p.OnWin();

    ASSERT_EQ(p.CurrentWin, 5);
    ASSERT_EQ(p.OwnedWeapons.size(), 17u);
    Ints board(p.OwnedWeapons.begin(), p.OwnedWeapons.begin() + 9);
    // The new board has three gift boxes, stored as -1, and six empty cells. The level's pickaxe
    // goes to index 9 and the cells after it are emptied.
    ASSERT_EQ(std::count(board.begin(), board.end(), -1), 3);
    ASSERT_EQ(std::count(board.begin(), board.end(), 0), 6);
    ASSERT_EQ(p.OwnedWeapons[9], 7);
    ASSERT_TRUE(std::all_of(p.OwnedWeapons.begin() + 10, p.OwnedWeapons.end(), [](int v) { return v == 0; }));
    boards.insert(board);
  }
  EXPECT_GT(boards.size(), 1u) << "the gift box cells are drawn at random";

  auto disk = OnDisk();
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(disk->GetInt(TextKeys::PREFS_CURRENT_ATTEMPT, -1), 0);
  EXPECT_EQ(disk->GetInt(TextKeys::PREFS_CURRENT_WIN), 5);
  EXPECT_EQ(disk->GetString(TextKeys::PREFS_OWNED_WEAPONS), StringUtils::IntListToString(p.OwnedWeapons));

  // Winning level 6 leads to level 7, one past the six in the list.
  p.CurrentWin = 6;
  p.OnWin();
  EXPECT_EQ(p.OwnedWeapons[9], balance.maxWeaponId) << "levels past the list get the default pickaxe";

  // A level offering more than the catalogue holds puts the catalogue's top on the wheel.
  PickaxesDB& pickaxes = DataAssets::Get<PickaxesDB>();
  for (int id = 1; id <= 5; ++id) pickaxes.data.push_back(PickaxeData{id, 10, 1, 0, "tier", Color::White()});
  // The entries were added to the data directly, so the catalogue is rebuilt before it is asked
  // for its highest id.
  pickaxes.RebuildDB();
  p.CurrentWin = 4;
  p.OnWin();
  // Level 5 still offers pickaxe 7, which the catalogue of five now limits to 5.
  EXPECT_EQ(p.OwnedWeapons[9], 5);
}

// Damaged or extreme stored numbers: the results hold at the int limits instead of wrapping.
TEST_F(ProfileTest, ExtremeStoredNumbersSaturate) {
  const int today = DateTimeUtils::GetNowDayFrom0001YearUTC();
  // Days since registration are today minus the stored day. With the smallest int the result is
  // past the int range and stops at its maximum. With the largest it is negative but fits, so it
  // is kept as it is.
  const struct {
    int storedDay;
    int expected;
  } days[] = {{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
              {std::numeric_limits<int>::max(), today - std::numeric_limits<int>::max()},
              {today - 2, 2}};
  for (const auto& c : days) {
    SCOPED_TRACE(c.storedDay);
    StoreAndRestart([&](PreferencesStore& store) { store.SetInt(PlayerData::PREFS_DAYS_REG, c.storedDay); });
    Profile().LoadLocalData();
    EXPECT_EQ(Profile().DaysReg(), c.expected);
  }

  PlayerData& p = Profile();
  // One more win would wrap to a negative level.
  p.CurrentWin = std::numeric_limits<int>::max();
  p.OnWin();
  EXPECT_EQ(p.CurrentWin, std::numeric_limits<int>::max()) << "the last level is played again";
  EXPECT_EQ(p.OwnedWeapons[9], DataAssets::Get<DiggerGameBalance>().GetWeaponId(p.CurrentWin));
  EXPECT_EQ(OnDisk()->GetInt(TextKeys::PREFS_CURRENT_WIN), std::numeric_limits<int>::max());
}

// A damaged or edited save: each number past what the game can count with loads as the
// nearest usable value, with one error line naming it, and is saved back as loaded.
TEST_F(ProfileTest, StoredNumbersOutsideTheUsableRangesAreClamped) {
  constexpr int MAX = std::numeric_limits<int>::max();
  struct Case {
    const char* key;
    std::string literal;
    int PlayerData::*field;
    int expected;
    bool savedBack = true;  // written again by SaveData
  };
  // A readable number outside its range is clamped, not replaced by the default: -5 coins load as
  // 0, not 200. The lower limit is 1 for the current win and 0 for the others. 4294967296 is 2 to
  // the power 32, whose low 32 bits are all zero, so cutting it to an int would give 0 where the
  // maximum is expected.
  const Case cases[] = {
      {TextKeys::PREFS_COINS, "9223372036854775807", &PlayerData::Coins, MAX},
      {TextKeys::PREFS_COINS, "'1e30'", &PlayerData::Coins, MAX},
      {TextKeys::PREFS_COINS, "-5", &PlayerData::Coins, 0},
      {TextKeys::PREFS_COINS, "-9223372036854775808", &PlayerData::Coins, 0},
      {TextKeys::PREFS_CURRENT_WIN, "-2147483648", &PlayerData::CurrentWin, 1},
      {TextKeys::PREFS_CURRENT_WIN, "0", &PlayerData::CurrentWin, 1},
      {TextKeys::PREFS_CURRENT_WIN, "4294967296.0", &PlayerData::CurrentWin, MAX},
      {TextKeys::PREFS_CURRENT_ATTEMPT, "-1", &PlayerData::CurrentAttempt, 0},
      {TextKeys::PREFS_COINS_GAINED, "' -7 '", &PlayerData::TotalCoinsGainedEvents, 0},
      {TextKeys::PREFS_COINS_SPENT, "2147483648", &PlayerData::TotalCoinsSpentEvents, MAX},
      {TextKeys::PREFS_EXP, "-2147483648", &PlayerData::CurrentEXP, 0},
      {TextKeys::PREFS_TOTAL_EXP, "99999999999", &PlayerData::TotalExp, MAX},
      {TextKeys::PREFS_STARS, "-1", &PlayerData::Stars, 0},
      {TextKeys::PREFS_RV_WEAPON_WIN, "-3", &PlayerData::LastRVWeaponWin, 0, false},
      {TextKeys::PREFS_NEW_WEAPON_PENDING, "-4", &PlayerData::NewWeaponPending, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.literal);
    StoreAndRestart([](PreferencesStore& s) { s.DeleteAll(); });
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Store().FilePath().c_str(), &db), SQLITE_OK);
    std::string sql = std::string("INSERT INTO prefs VALUES ('") + c.key + "', " + c.literal + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    Restart();
    Logs().Clear();
    Profile().LoadLocalData();
    EXPECT_EQ(Profile().*c.field, c.expected);
    auto errors = Logs().Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.key), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("using " + std::to_string(c.expected)), std::string::npos) << errors[0];
    ASSERT_TRUE(Profile().SaveData());
    // The last two cases are left out, because SaveData does not write their keys.
    if (c.savedBack) {
      EXPECT_EQ(OnDisk()->GetInt(c.key, -1), c.expected);
    }
  }

  StoreAndRestart([](PreferencesStore& s) {
    s.DeleteAll();
    s.SetString(TextKeys::PREFS_UPGRADES, "2147483647_-2147483648_3_64_63");
  });
  Logs().Clear();
  Profile().LoadLocalData();
  // Upgrades are limited to 0 to 63 entry by entry, and good neighbours are kept. The first,
  // second and fourth are changed, which gives the three errors; 63 itself is within the range.
  EXPECT_EQ(Profile().Upgrades, (Ints{63, 0, 3, 63, 63}));
  EXPECT_EQ(Logs().Errors().size(), 3u);
}

// Gains and spends at the ends of the int range stop there instead of wrapping.
TEST_F(ProfileTest, CoinsAndExperienceSaturate) {
  constexpr int MAX = std::numeric_limits<int>::max();
  constexpr int MIN = std::numeric_limits<int>::min();
  PlayerData& p = Profile();
  p.LoadLocalData();
  // Amounts may be negative, so adding can lower the balance and spending can raise it. 2147483600
  // + 1000 is past the int maximum and stops there, spending the smallest int from 10 does the
  // same, and spending more than the balance stops at 0.
  const struct {
    int coins;
    std::function<void(PlayerData&)> change;
    int expected;
  } coins[] = {
      {2147483600, [](PlayerData& q) { q.AddCoins(1000, true); }, MAX},
      {MAX, [](PlayerData& q) { q.AddCoins(MAX, false); }, MAX},
      {10, [](PlayerData& q) { q.AddCoins(MIN, false); }, 0},
      {10, [](PlayerData& q) { q.SpendCoins(MIN, false); }, MAX},
      {10, [](PlayerData& q) { q.SpendCoins(MAX, false); }, 0},
      {100, [](PlayerData& q) { q.SpendCoins(30, false); }, 70},
  };
  for (const auto& c : coins) {
    SCOPED_TRACE(c.coins);
    p.Coins = c.coins;
    c.change(p);
    EXPECT_EQ(p.Coins, c.expected);
  }
  // Only the first case asked for saving, so the store still holds its result and none of the
  // later ones.
  EXPECT_EQ(Store().GetInt(TextKeys::PREFS_COINS), MAX);

  p.CurrentEXP = p.TotalExp = p.Stars = MAX - 1;
  p.AddEXP(MAX, false);
  EXPECT_EQ(p.CurrentEXP, MAX);
  EXPECT_EQ(p.TotalExp, MAX);
  EXPECT_EQ(p.Stars, MAX);
  // The maximum plus the minimum is -1, which is raised to 0.
  p.AddEXP(MIN, false);
  EXPECT_EQ(p.CurrentEXP, 0);
  p.Stars = 5;
  p.SpendStars(MIN, false);
  EXPECT_EQ(p.Stars, MAX);

  // Counters already at the maximum stay there when each is advanced once more.
  p.TotalCoinsGainedEvents = p.TotalCoinsSpentEvents = p.CurrentAttempt = MAX;
  p.AddTotalCoinsGainedEvents();
  p.SpendCoins(1, false);
  p.OnGameLevelStart();
  EXPECT_EQ(p.TotalCoinsGainedEvents, MAX);
  EXPECT_EQ(p.TotalCoinsSpentEvents, MAX);
  EXPECT_EQ(p.CurrentAttempt, MAX);
}

TEST_F(ProfileTest, WipeDeletesEveryKeyAndStartsOver) {
  PlayerData& p = Profile();
  p.LoadLocalData();
  p.AddCoins(1000, true);
  p.SetTutorialComplete(true);
  // A setting outside the profile's own fields, to show that the wipe empties the whole store.
  Store().SetInt(TextKeys::PREFS_SOUND_ON, 0);
  ASSERT_TRUE(Store().Flush());
  // Thirteen days after the first registration, so a day count of 0 below proves that the wipe
  // registers the player anew.
  SetDate(DateTimeUtils::MakeUTC(2027, 1, 5, 8, 0, 0));

  p.WipePlayer();
  EXPECT_EQ(p.Coins, 200);
  EXPECT_FALSE(p.TutorialCompleted);
  EXPECT_EQ(p.DaysReg(), 0);
  auto disk = OnDisk();
  EXPECT_FALSE(disk->HasKey(TextKeys::PREFS_SOUND_ON));
  // The 200 coins exist in memory only; after a wipe just the registration day is expected on disk
  // again.
  EXPECT_FALSE(disk->HasKey(TextKeys::PREFS_COINS));
  EXPECT_EQ(disk->GetInt(PlayerData::PREFS_DAYS_REG), DateTimeUtils::GetNowDayFrom0001YearUTC());
}

// Adds a button wired to a loaded profile. The 800 coins on top of the default 200 make 1000, so a
// reset is visible as a drop back to 200.
class SecretButtonTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    OpenEmptyScene();
    _object = GameObject::Create("secret");
    _button = _object->AddComponent<SecretButton>();
    _button->playerData = &Profile();
    Profile().LoadLocalData();
    Profile().AddCoins(800, true);
  }
  void Click(int times) {
    for (int i = 0; i < times; ++i) _button->OnClick();
  }
  GameObject* _object = nullptr;
  SecretButton* _button = nullptr;
};

TEST_F(SecretButtonTest, TheHundredthClickResetsThePlayer) {
  Click(99);
  EXPECT_TRUE(Logs().Contains("You found a secret button 0!"));
  EXPECT_TRUE(Logs().Contains("You found a secret button 98!"));
  EXPECT_EQ(Logs().Count("WARNING: PLAYER RESET!"), 1);
  // Log checks compare whole lines, so the warning does not count as the reset line it ends with.
  EXPECT_FALSE(Logs().Contains("PLAYER RESET!"));
  EXPECT_EQ(Profile().Coins, 1000);

  // Log numbers start at 0, so the hundredth click reports 99 and is the one that resets.
  Click(1);
  EXPECT_TRUE(Logs().Contains("You found a secret button 99!"));
  EXPECT_EQ(Logs().Count("PLAYER RESET!"), 1);
  EXPECT_EQ(Profile().Coins, 200);

  Click(5);
  EXPECT_EQ(Logs().Count("PLAYER RESET!"), 1) << "later clicks only log";
  EXPECT_TRUE(Logs().Contains("You found a secret button 104!"));
}

TEST_F(SecretButtonTest, DisablingStartsTheCountOver) {
  Click(60);
  _button->SetEnabled(false);
  _button->SetEnabled(true);
  // Sixty and sixty make 120, enough for a reset if disabling had not set the count back to 0.
  Click(60);
  EXPECT_FALSE(Logs().Contains("PLAYER RESET!"));
  EXPECT_EQ(Profile().Coins, 1000);
  EXPECT_EQ(_button->Clicks(), 60);
}

}  // namespace
}  // namespace ow::game
