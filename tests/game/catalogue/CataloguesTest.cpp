/*
 * Tests the game's data catalogues in two ways: the shipped files, loaded by
 * DiggingCatalogues::LoadAll and reached through DataAssets::Get, and objects filled from short
 * JSON texts. The shipped data is checked for agreement between files, such as weapon ids in the
 * balance that must exist among the pickaxes. The other tests settle the defaults, the lookups
 * outside the tables and the number of error lines. Pickaxes and blocks are looked up through an
 * index, so a test that fills them by hand calls RebuildDB before Get.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/DataFile.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/DiggingCatalogues.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/context/DataAssets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ow::game {
namespace {

// The base class has to set up first, because LoadAll needs the context of a running engine.
class ShippedCataloguesTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DiggingCatalogues::LoadAll(GameContext::Of(GetEngine()));
  }
};

TEST_F(ShippedCataloguesTest, LoadWithoutErrorsAndCoverEveryId) {
  // The message after the check is evaluated only when it fails, and then there is at least one
  // error for front() to return.
  EXPECT_TRUE(Logs().Errors().empty()) << Logs().Errors().front();

  const PickaxesDB& pickaxes = DataAssets::Get<PickaxesDB>();
  ASSERT_GE(pickaxes.GetMaxId(), 15);
  // Comparing the id finds a gap because Get never reports one: with 6 missing, Get(6) would
  // quietly return pickaxe 5.
  for (int id = 1; id <= pickaxes.GetMaxId(); ++id) EXPECT_EQ(pickaxes.Get(id).id, id) << "no gap in the ladder";

  const DiggerBlocksDB& blocks = DataAssets::Get<DiggerBlocksDB>();
  // Equal names collapse in the set, so 26 entries at the end mean that no two blocks share one.
  std::set<std::string> names;
  for (int id = 1; id <= 26; ++id) {
    BlockData b = blocks.Get(id);
    EXPECT_EQ(b.id, id);
    EXPECT_GT(b.hp, 0) << id;
    EXPECT_GT(b.reward, 0) << id;
    names.insert(b.name);
  }
  EXPECT_EQ(names.size(), 26u) << "every block has a name of its own";
  // Asked a second time because a missing block is reported only when it is looked up, which
  // happened in the loop above.
  EXPECT_TRUE(Logs().Errors().empty()) << "no block fell back to the stand-in";

  const PlayerSkillsData& skills = DataAssets::Get<PlayerSkillsData>();
  // Levels count from 0, so a table has one entry more than the highest level. Prices and values
  // must have the same length, as both are indexed by level.
  const size_t levels = PlayerSkillsData::MAX_UPGRADE_LEVEL + 1;
  EXPECT_EQ(skills.GetPrices().size(), levels);
  for (int type = 0; type < PlayerSkillsData::MAX_UPGRADES_COUNT; ++type) {
    EXPECT_EQ(skills.GetLevelsById(type).size(), levels) << type;
  }

  const DiggerGameBalance& balance = DataAssets::Get<DiggerGameBalance>();
  // The loop runs one level past the list, so that the offer used after the last level is checked
  // as well.
  for (int level = 1; level <= balance.GetTotalLevelsCount() + 1; ++level) {
    EXPECT_LE(balance.GetWeaponId(level), pickaxes.GetMaxId()) << level;
    EXPECT_LE(balance.GetRVWeaponId(level), pickaxes.GetMaxId()) << level;
    EXPECT_GT(balance.GetWeaponPrice(level), 0) << level;
  }

  const SkinsCollection& skins = DataAssets::Get<SkinsCollection>();
  // The id 101 can come only from the file; without it the default skin would be 1.
  EXPECT_EQ(skins.GetDefaultSkinId(), 101);
  EXPECT_NE(skins.GetSkinById(101), nullptr);
}

// A merged pickaxe replaces two of the tier below, so it must out-dig both of them
// (durability times damage) and be better in each number on its own.
TEST_F(ShippedCataloguesTest, MergingAlwaysPays) {
  const PickaxesDB& pickaxes = DataAssets::Get<PickaxesDB>();
  for (int id = 1; id < pickaxes.GetMaxId(); ++id) {
    PickaxeData lower = pickaxes.Get(id), upper = pickaxes.Get(id + 1);
    SCOPED_TRACE(upper.name);
    EXPECT_GT(upper.hp, lower.hp);
    EXPECT_GT(upper.dmg, lower.dmg);
    EXPECT_GT(upper.discoverReward, lower.discoverReward);
    // The first factor on each side is widened before multiplying, so large durability and damage
    // values cannot overflow an int. The factor 2 stands for the two pickaxes used up.
    EXPECT_GT(static_cast<long long>(upper.hp) * upper.dmg, 2LL * lower.hp * lower.dmg);
  }
  const PlayerSkillsData& skills = DataAssets::Get<PlayerSkillsData>();
  // Starts at 2, comparing it with level 1; the entry for level 0 takes no part in the rising
  // order.
  for (size_t level = 2; level < skills.GetPrices().size(); ++level) {
    EXPECT_GT(skills.GetPrices()[level], skills.GetPrices()[level - 1]) << "upgrades get dearer";
  }
}

TEST(MissingCataloguesTest, EachMissingFileIsOneErrorLineAndTheDefaults) {
  // The folder and the log capture are declared before the engine, so they outlive it, and the
  // capture is already listening when LoadAll runs.
  test::TempDir emptyAssets;
  test::LogCapture logs;
  EngineOptions options;
  options.assetsDir = emptyAssets.Path();
  Engine engine(options);
  DiggingCatalogues::LoadAll(GameContext::Of(engine));

  std::vector<std::string> errors = logs.Errors();
  ASSERT_EQ(errors.size(), 6u);
  for (const char* file :
       {"pickaxes.json", "blocks.json", "skills.json", "balance.json", "skins.json", "themes.json"}) {
    int naming = 0;
    // Six lines in total could still be two about one file and none about another, so each name
    // must occur in exactly one of them.
    for (const std::string& e : errors) naming += e.find(file) != std::string::npos ? 1 : 0;
    EXPECT_EQ(naming, 1) << file;
  }

  const PickaxesDB& pickaxes = DataAssets::Get<PickaxesDB>();
  EXPECT_EQ(pickaxes.GetMaxId(), 1);
  // The default ladder holds only id 1, and an id beyond the ladder gives its strongest, so asking
  // for 5 returns that pickaxe with hp 10.
  EXPECT_EQ(pickaxes.Get(5).hp, 10);
  const DiggerGameBalance& balance = DataAssets::Get<DiggerGameBalance>();
  // With no levels at all even level 1 lies past the list, so these are the default offers for the
  // end of the game.
  EXPECT_EQ(balance.GetWeaponId(1), 4);
  EXPECT_EQ(balance.GetWeaponPrice(1), 1500);
  EXPECT_EQ(balance.GetRVWeaponId(1), 10);
  EXPECT_EQ(balance.cycledLevelIndex, 3);
  EXPECT_EQ(DataAssets::Get<SkinsCollection>().GetDefaultSkinId(), 1);
  EXPECT_EQ(DataAssets::Get<PlayerSkillsData>().GetValueByType(SkillType::Crit, 0), 0);

  // Drops the six loading errors, so the count below sees only the lookups. Block 3 is asked for
  // twice and must be reported once.
  logs.Clear();
  const DiggerBlocksDB& blocks = DataAssets::Get<DiggerBlocksDB>();
  EXPECT_EQ(blocks.Get(3).hp, 1);
  EXPECT_EQ(blocks.Get(3).hp, 1);
  EXPECT_EQ(logs.Errors().size(), 1u) << "a stand-in block is reported once";
}

// Parses the text under the catalogue's own rules. The given file name is what the error lines
// carry, as the last check on the logs relies on.
template <typename Catalogue>
DataFile FromText(const char* text) {
  return DataFile::Parse(text, "test.json", Catalogue::Rules());
}

TEST(CatalogueLookupTest, PickaxeIdsOutsideTheLadderGiveTheStrongest) {
  PickaxesDB db;
  // Builds a ladder from 1 to 12 without 6, with hp ten times the id, so that a returned record
  // shows which tier it came from.
  for (int id = 1; id <= 12; ++id) {
    if (id != 6) db.data.push_back(PickaxeData{id, id * 10, id, 0, "", Color::White()});
  }
  db.RebuildDB();
  EXPECT_EQ(db.GetMaxId(), 12);
  for (int id : {0, -3, 40, 13}) EXPECT_EQ(db.Get(id).id, 12) << id;
  EXPECT_EQ(db.Get(7).hp, 70);
  EXPECT_EQ(db.Get(6).id, 5) << "a gap gives the tier below";

  PickaxesDB empty;
  // An empty ladder has no strongest to fall back on: the highest id is -1 and a lookup gives a
  // record with hp 0.
  empty.RebuildDB();
  EXPECT_EQ(empty.GetMaxId(), -1);
  EXPECT_EQ(empty.Get(1).hp, 0);
}

TEST(CatalogueLookupTest, LaterBlocksWithTheSameIdWin) {
  DiggerBlocksDB db;
  db.FillFrom(FromText<DiggerBlocksDB>(R"({"blocks": [{"id": 5, "hp": 1, "dmg": 1, "reward": 1},
                                      {"id": 5, "hp": 50, "dmg": 2, "reward": 3, "name": "Granite"}]})"));
  db.RebuildDB();
  EXPECT_EQ(db.Get(5).hp, 50);
  EXPECT_EQ(db.Get(5).name, "Granite");
  BlockData none = db.Get(0);
  EXPECT_EQ(none.id, 0);
  EXPECT_EQ(none.hp, 0);
  EXPECT_EQ(db.Get(-4).reward, 0);
}

TEST(CatalogueLookupTest, SkillValuesOutsideTheTablesAreZero) {
  test::LogCapture logs;
  PlayerSkillsData skills;
  skills.FillFrom(
      FromText<PlayerSkillsData>(R"({"prices": [0, 10], "luck": [1, 2], "crit": [5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15],
                               "goldRush": [3], "luckyMerge": [4], "coinsMiner": [70, 80]})"));
  EXPECT_EQ(skills.GetValueByType(SkillType::Crit, 0), 5);
  // The crit table has eleven entries for levels 0 to 10, so 10 is the last valid level and 11 is
  // the first outside.
  EXPECT_EQ(skills.GetValueByType(SkillType::Crit, 10), 15);
  EXPECT_EQ(skills.GetValueByType(SkillType::Crit, 11), 0);
  EXPECT_EQ(skills.GetValueByType(SkillType::Crit, -1), 0);
  EXPECT_EQ(skills.GetValueByType(SkillType::LuckyPickaxe, 1), 2);
  EXPECT_EQ(skills.GetValueByType(SkillType::GoldRush, 0), 3);
  EXPECT_EQ(skills.GetValueByType(SkillType::LuckyMerge, 0), 4);
  EXPECT_EQ(skills.GetValueByType(static_cast<SkillType>(7), 1), 80) << "unknown skills read the miner table";
  // Comparing addresses shows that the table is returned by reference and that a negative type
  // leads to the same miner table as an unknown high one.
  EXPECT_EQ(&skills.GetLevelsById(-2), &skills.GetCoinsMiner());
  EXPECT_TRUE(logs.Errors().empty());
}

TEST(CatalogueLookupTest, BalanceOffersFallBackPerFieldAndPastTheList) {
  DiggerGameBalance balance;
  balance.FillFrom(
      FromText<DiggerGameBalance>(R"({"maxWeaponId": 6, "maxWeaponPrice": 2000, "rvWeaponId": 11, "cycledLevelIndex": 2,
      "levels": [{"weaponId": 1, "weaponPrice": 50, "rvWeaponId": 3}, {}, {}, {},
                 {"weaponId": 0, "weaponPrice": 300, "source": "level05.txt"}]})"));
  ASSERT_EQ(balance.GetTotalLevelsCount(), 5);
  EXPECT_EQ(balance.levels[4].source, "level05.txt");
  struct Case {
    int level, weaponId, price, rvWeaponId;
  };
  // Level numbers start at 1, so level 5 is the last record. Its weapon id 0 falls back to 6 and
  // its missing rewarded id to 11, while its own price of 300 stays. The smallest int is included
  // because subtracting 1 from it to get an index would overflow.
  for (const Case& c : {Case{1, 1, 50, 3}, Case{2, 6, 2000, 11}, Case{5, 6, 300, 11}, Case{6, 6, 2000, 11},
                        Case{0, 6, 2000, 11}, Case{-1, 6, 2000, 11}, Case{std::numeric_limits<int>::min(), 6, 2000, 11},
                        Case{std::numeric_limits<int>::max(), 6, 2000, 11}}) {
    EXPECT_EQ(balance.GetWeaponId(c.level), c.weaponId) << c.level;
    EXPECT_EQ(balance.GetWeaponPrice(c.level), c.price) << c.level;
    EXPECT_EQ(balance.GetRVWeaponId(c.level), c.rvWeaponId) << c.level;
  }
  EXPECT_EQ(balance.cycledLevelIndex, 2);
}

TEST(CatalogueDataTest, ValuesOutsideTheirRangesTakeTheDefaults) {
  // One capture spans all five catalogues, since the total at the end adds up their error lines.
  test::LogCapture logs;
  PickaxesDB pickaxes;
  // 1e999 and 1e400 are too large even for a double. A bad number takes its default and the record
  // stays, as with the first one, which keeps its id; a bad id drops the record, as with the
  // second.
  pickaxes.FillFrom(FromText<PickaxesDB>(R"({"pickaxes": [
      {"id": 1, "hp": -5, "dmg": 1e999, "discoverReward": -3},
      {"id": 0, "hp": 5, "dmg": 5, "discoverReward": 5},
      {"id": 2, "hp": 1e400, "dmg": 2, "discoverReward": 2}]})"));
  ASSERT_EQ(pickaxes.data.size(), 2u) << "a record without a valid id is skipped";
  EXPECT_EQ(pickaxes.data[0].hp, 1);
  EXPECT_EQ(pickaxes.data[0].dmg, 1);
  EXPECT_EQ(pickaxes.data[0].discoverReward, 0);
  EXPECT_EQ(pickaxes.data[1].hp, 1);

  DiggerBlocksDB blocks;
  blocks.FillFrom(FromText<DiggerBlocksDB>(R"({"blocks": [{"id": 27, "hp": 1, "dmg": 1, "reward": 1},
                                                         {"id": 3, "hp": 0, "dmg": -2, "reward": 99999999999}]})"));
  // Block ids end at 26, so the record with 27 is dropped and the one left is block 3. Its reward
  // does not fit a 32-bit int and becomes 0.
  ASSERT_EQ(blocks.data.size(), 1u);
  EXPECT_EQ(blocks.data[0].hp, 1);
  EXPECT_EQ(blocks.data[0].dmg, 0);
  EXPECT_EQ(blocks.data[0].reward, 0);

  DiggerGameBalance balance;
  balance.FillFrom(FromText<DiggerGameBalance>(
      R"({"maxWeaponId": -1, "maxWeaponPrice": 1500, "rvWeaponId": 10, "cycledLevelIndex": 1e999,
          "levels": [{"weaponId": 1001, "weaponPrice": -1, "rvWeaponId": 2}]})"));
  EXPECT_EQ(balance.maxWeaponId, 4);
  EXPECT_EQ(balance.cycledLevelIndex, 3);
  ASSERT_EQ(balance.levels.size(), 1u);
  // Falls back twice: 1001 is refused in the level, and the general id it then turns to was -1 and
  // has itself become 4. The valid 2 of the same record is kept.
  EXPECT_EQ(balance.GetWeaponId(1), 4);
  EXPECT_EQ(balance.GetWeaponPrice(1), 1500);
  EXPECT_EQ(balance.GetRVWeaponId(1), 2);

  PlayerSkillsData skills;
  skills.FillFrom(FromText<PlayerSkillsData>(R"({"prices": [0, -1, 10], "luck": [150], "crit": [], "goldRush": [],
                                                 "luckyMerge": [], "coinsMiner": []})"));
  // A bad entry becomes 0 in its place and is not removed; otherwise 10 would slide from level 2
  // to level 1.
  EXPECT_EQ(skills.prices, (std::vector<int>{0, 0, 10}));
  EXPECT_EQ(skills.luck, std::vector<int>{0});

  SkinsCollection skins;
  skins.FillFrom(FromText<SkinsCollection>(R"({"defaultSkinId": "first", "skins": [{"id": -4}, {"id": 7}]})"));
  EXPECT_EQ(skins.defaultSkinId, 1);
  ASSERT_EQ(skins.skins.size(), 1u);
  EXPECT_EQ(skins.skins[0].id, 7);

  // One line per bad field: pickaxes 5, blocks 4, balance 4, skills 2, skins 2.
  EXPECT_EQ(logs.Errors().size(), 17u);
  // Each line has to name the file and the field, so that whoever edits the data can find the
  // place.
  for (const std::string& e : logs.Errors()) EXPECT_NE(e.find("test.json: field \""), std::string::npos) << e;
}

}  // namespace
}  // namespace ow::game
