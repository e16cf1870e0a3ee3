/*
 * Follows a level from its number to the blocks in the scene. GetCycledLevelIndex picks an entry
 * of the list, LevelText::Parse turns its characters into a grid of block ids, and
 * DiggerLevelViewGenerator creates a child object for each filled cell. In the grid a to z are 1
 * to 26 and everything else is 0, with row 0 being the top line. Cycling and parsing are tested on
 * plain values; the layout tests share a fixture with a scene, a small block catalogue and a
 * generator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/DiggerLevelViewGenerator.h"
#include "game/catalogue/LevelText.h"
#include "game/context/DataAssets.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

constexpr int BLOCK_LAYER = 10;

// The texts are put straight into the levels, so no file is read. The source name only serves the
// messages.
DiggerGameBalance BalanceOf(std::vector<std::string> texts, int cycledLevelIndex = 3) {
  DiggerGameBalance balance;
  balance.cycledLevelIndex = cycledLevelIndex;
  for (std::string& text : texts) {
    LevelData level;
    level.source = "test.txt";
    level.text = std::move(text);
    balance.levels.push_back(std::move(level));
  }
  return balance;
}

std::vector<int> Row(const LevelGrid& grid, int row) {
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(grid.width));
  for (int c = 0; c < grid.width; ++c) out.push_back(grid.At(row, c));
  return out;
}

TEST(LevelCycling, TenLevelsRepeatFromTheFourth) {
  DiggerGameBalance balance = BalanceOf(std::vector<std::string>(10, "a"));
  // Up to index 9 the list is used as it is; after that the index is 3 + (index % 10) % 7. Index
  // 16 gives 3 + 6 = 9 and index 17 gives 3 + 0 = 3. At index 20 the row begins again at 3 instead
  // of going on to 6, which a plain repetition every seven levels would give.
  const int expected[30] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3, 4, 5, 6, 7, 8, 9, 3, 4, 5, 3, 4, 5, 6, 7, 8, 9, 3, 4, 5};
  for (int index = 0; index < 30; ++index) EXPECT_EQ(balance.GetCycledLevelIndex(index), expected[index]) << index;
  EXPECT_EQ(balance.GetCycledLevelIndex(10), 3);  // level number 11
  EXPECT_EQ(balance.GetCycledLevelIndex(17), 3);  // level number 18
}

TEST(LevelCycling, ARepeatingRangeOutsideTheListIsClampedIntoIt) {
  struct Case {
    int levels, cycled, index, used;
  };
  // The start of the range is first clamped into the list. With -2 it becomes 0, so index 13 gives
  // 13 % 10 = 3; with 10 or 40 it becomes 9, a range of one level. The smallest int is written as
  // a difference because 2147483648 does not fit an int literal.
  const Case cases[] = {
      {10, 10, 10, 9},
      {10, 10, 57, 9},  // N = C: the last level repeats
      {10, 40, 12, 9},  // past the end: the same
      {10, -2, 13, 3},  // below 0: the whole list repeats
      {1, 0, 5, 0},
      {4, 3, 1000, 3},  // one level, a range of one
      {10, 3, -1, 0},
      {10, 3, -2147483647 - 1, 0},  // a negative index is the first level
      {10, 3, 2147483647, 3 + (2147483647 % 10) % 7},
  };
  for (const Case& c : cases) {
    DiggerGameBalance balance = BalanceOf(std::vector<std::string>(static_cast<std::size_t>(c.levels), "a"), c.cycled);
    EXPECT_EQ(balance.GetCycledLevelIndex(c.index), c.used) << c.levels << " " << c.cycled << " " << c.index;
  }
}

TEST(LevelText, TheTwoLineLevel) {
  DiggerGameBalance balance = BalanceOf({"ab.\n.cd"});
  LevelGrid grid = balance.GenerateLevelByIndex(0);
  // Height and Width describe the grid that was generated last, so they are read after the call.
  EXPECT_EQ(balance.Height(), 2);
  EXPECT_EQ(balance.Width(), 3);
  EXPECT_EQ(Row(grid, 0), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(Row(grid, 1), (std::vector<int>{0, 3, 4}));
}

TEST(LevelText, OpenPointsAndOddCharacters) {
  struct Case {
    const char* name;
    std::string text;
    int width, height;
    std::vector<int> firstRow, lastRow;
    std::vector<int> problemLines;
  };
  // The first line that is not blank sets the width after trimming; longer lines are cut without a
  // report, shorter ones are filled and reported by line number, counted from 1. So "ab  " is 2
  // wide, and in the odd characters case "z-{" is one short of 4. The text with the byte-order
  // mark is written in two pieces because the letters a and b would otherwise be read as part of
  // the hex escape.
  const Case cases[] = {
      {"trailing spaces on the first line", "ab  \nabcd", 2, 2, {1, 2}, {1, 2}, {}},
      {"carriage returns", "ab\r\ncd\r\n", 2, 2, {1, 2}, {3, 4}, {}},
      {"a final line break", "ab\ncd\n", 2, 2, {1, 2}, {3, 4}, {}},
      {"several final line breaks and blanks", "ab\ncd\n\n  \n\n", 2, 2, {1, 2}, {3, 4}, {}},
      {"leading blank lines", "\n \nab\ncd", 2, 2, {1, 2}, {3, 4}, {}},
      {"a shorter line is filled with empty cells", "abc\nd\nefg", 3, 3, {1, 2, 3}, {5, 6, 7}, {2}},
      {"an empty line inside", "abc\n\nefg", 3, 3, {1, 2, 3}, {5, 6, 7}, {2}},
      {"a longer line is cut", "ab\ncdef", 2, 2, {1, 2}, {3, 4}, {}},
      {"anything but a..z is empty", "aZ9.\n z-{", 4, 2, {1, 0, 0, 0}, {26, 0, 0}, {2}},
      {"leading white space is trimmed", "  ab\n\tcd", 2, 2, {1, 2}, {3, 4}, {}},
      {"no lines at all", "", 0, 0, {}, {}, {1}},
      {"only white space", " \n\r\n", 0, 0, {}, {}, {1}},
      {"a UTF-8 byte-order mark",
       "\xEF\xBB\xBF"
       "ab\ncd",
       2,
       2,
       {1, 2},
       {3, 4},
       {}},
  };
  for (const Case& c : cases) {
    std::vector<LevelText::Problem> problems;
    LevelGrid grid = LevelText::Parse(c.text, &problems);
    EXPECT_EQ(grid.width, c.width) << c.name;
    EXPECT_EQ(grid.height, c.height) << c.name;
    // An empty grid has no row 0 to read, so only its size and its problems are checked.
    if (grid.height > 0) {
      EXPECT_EQ(Row(grid, 0), c.firstRow) << c.name;
      std::vector<int> last = Row(grid, grid.height - 1);
      // Only the columns listed in the case are compared. The cells filled in at the end of a
      // short line may be left out there, as in the odd characters case, where three of four are
      // given.
      last.resize(c.lastRow.size());
      EXPECT_EQ(last, c.lastRow) << c.name;
    }
    std::vector<int> lines;
    lines.reserve(problems.size());
    for (const auto& p : problems) lines.push_back(p.line);
    EXPECT_EQ(lines, c.problemLines) << c.name;
  }
}

TEST(LevelText, AHugeLevelIsCutToTheLargestSide) {
  // Both lines are five characters too long and equal in length, yet the cut is reported once for
  // the whole level.
  std::string line(LevelText::MAX_SIDE + 5, 'a');
  std::vector<LevelText::Problem> problems;
  LevelGrid grid = LevelText::Parse(line + "\n" + line, &problems);
  EXPECT_EQ(grid.width, LevelText::MAX_SIDE);
  EXPECT_EQ(grid.height, 2);
  EXPECT_EQ(problems.size(), 1u);
}

// The generator holds pointers to the fixture's catalogue and balance, so a test can assign a new
// balance after SetUp and the next SpawnLevel uses it. The made list collects copies of the block
// data in the order of creation.
class LevelLayoutTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    // Only ids 1 to 4 exist, so the level texts here use no letters beyond d. Each hp is ten times
    // the id.
    for (int id = 1; id <= 4; ++id) _blocks.data.push_back(BlockData{id, id * 10, id, id, "b", Color::White()});
    _root = GameObject::Create("Level");
    _generator = _root->AddComponent<DiggerLevelViewGenerator>();
    _generator->blocksDB = &_blocks;
    _generator->gameBalance = &_balance;
    // The generator calls this for each new block. Layer and collider are set here, and finding
    // them on the child later shows that the template was applied.
    _generator->blockTemplate = [this](GameObject& block, const BlockData& data) {
      block.SetLayer(BLOCK_LAYER);
      block.AddComponent<BoxCollider2D>();
      _made.push_back(data);
    };
  }

  DiggerBlocksDB _blocks;
  DiggerGameBalance _balance;
  GameObject* _root = nullptr;
  DiggerLevelViewGenerator* _generator = nullptr;
  std::vector<BlockData> _made;
};

TEST_F(LevelLayoutTest, TheTwoLineLevelIsPlacedBottomUp) {
  _balance = BalanceOf({"ab.\n.cd"});
  _generator->blockSize = 2;
  EXPECT_EQ(_generator->SpawnLevel(0), 4);
  Transform& root = _root->GetTransform();
  ASSERT_EQ(root.ChildCount(), 4);
  // Children are named row_column. Their x is the column times the block size and y counts up from
  // the bottom row: 0_0 lies at (2 - 1 - 0) * 2 = 2, and 1_2 at x = 2 * 2 = 4 and y = 0.
  Transform* first = root.Find("0_0");
  Transform* last = root.Find("1_2");
  ASSERT_TRUE(first && last);
  EXPECT_EQ(first->LocalPosition(), Vector3(0, 2, 0));
  EXPECT_EQ(last->LocalPosition(), Vector3(4, 0, 0));
  EXPECT_EQ(last->GetGameObject().Layer(), BLOCK_LAYER);
  EXPECT_NE(last->GetGameObject().GetComponent<BoxCollider2D>(), nullptr);
  ASSERT_EQ(_made.size(), 4u);
  EXPECT_EQ(_made[0].id, 1);
  EXPECT_EQ(_made[3].id, 4);
  EXPECT_EQ(_made[3].hp, 40);
}

TEST_F(LevelLayoutTest, TheCatalogueIsRebuiltAtEveryLayout) {
  _balance = BalanceOf({"d"});
  _generator->SpawnLevel(0);
  // Entry 3 is block 4, the letter d. SpawnLevel itself must rebuild the index, as nothing here
  // calls RebuildDB. The first copy in the made list keeps its 40.
  _blocks.data[3].hp = 999;  // an edited record, not yet indexed
  _generator->SpawnLevel(0);
  ASSERT_EQ(_made.size(), 2u);
  EXPECT_EQ(_made[0].hp, 40);
  EXPECT_EQ(_made[1].hp, 999);
}

TEST_F(LevelLayoutTest, AMalformedLevelPlacesWhatItCanAndNamesItsFileAndLine) {
  _balance = BalanceOf({"abc\nd\n"});
  _balance.levels[0].source = "broken.txt";
  // Three blocks come from the first line and one from the short second line; a malformed line
  // does not stop the level.
  EXPECT_EQ(_generator->SpawnLevel(0), 4);
  EXPECT_EQ(_balance.Height(), 2);
  EXPECT_TRUE(Logs().Contains(
      "DiggerGameBalance: levels/broken.txt:2: line is 1 characters, shorter than the first (3); the rest is empty"))
      << ::testing::PrintToString(Logs().Errors());
}

TEST_F(LevelLayoutTest, LevelsWithoutBlocksPlaceNone) {
  struct Case {
    DiggerGameBalance balance;
    const char* error;  // empty: none
    int cells;          // Width × Height of the grid read
  };
  DiggerGameBalance unreadable = BalanceOf({""});
  unreadable.levels[0].textError = "levels/gone.txt cannot be read";
  // Dots, digits and capitals are valid empty cells, so the first level has 3 * 2 = 6 cells, no
  // blocks and no complaint. An empty list and an unreadable text each give their own message and
  // a grid of size 0.
  Case cases[] = {
      {BalanceOf({"...\n1A."}), "", 6},
      {DiggerGameBalance{}, "DiggerGameBalance: the level list is empty; the level has no blocks", 0},
      {unreadable, "DiggerGameBalance: level 1: levels/gone.txt cannot be read; it has no blocks", 0},
  };
  for (Case& c : cases) {
    // The cases share one log and one balance object. Without clearing, a message from one case
    // could satisfy or spoil the next.
    Logs().Clear();
    _balance = c.balance;
    EXPECT_EQ(_generator->SpawnLevel(0), 0) << c.error;
    if (*c.error) {
      EXPECT_TRUE(Logs().Contains(c.error)) << ::testing::PrintToString(Logs().Errors());
    } else {
      EXPECT_TRUE(Logs().Errors().empty()) << ::testing::PrintToString(Logs().Errors());
    }
    // The size must be that of the level just read: after the first case's 6 cells a failed level
    // has to bring it back to 0.
    EXPECT_EQ(_balance.Width() * _balance.Height(), c.cells) << c.error;
  }
  EXPECT_EQ(_root->GetTransform().ChildCount(), 0);
}

TEST(LevelSources, OnlyPlainFileNamesOfTheLevelsFolder) {
  for (const char* ok : {"level01.txt", "a b.txt", "x"}) EXPECT_TRUE(DiggerGameBalance::IsPlainFileName(ok)) << ok;
  // Refused are the empty name, a leading dot, and slashes, backslashes or colons anywhere, since
  // these could lead out of the folder. Spaces and a missing extension are allowed.
  for (const char* bad : {"", "../data/balance.json", "/etc/passwd", "sub/level.txt", ".hidden", "c:level", "a\\b"})
    EXPECT_FALSE(DiggerGameBalance::IsPlainFileName(bad)) << bad;
}

TEST(LevelSources, TheShippedLevelsReadWithoutAProblem) {
  DiggerGameBalance balance;
  balance.Load();
  ASSERT_GE(balance.GetTotalLevelsCount(), 40);
  for (int i = 0; i < balance.GetTotalLevelsCount(); ++i) {
    const LevelData& level = balance.levels[static_cast<std::size_t>(i)];
    // A level that could not be read has an empty text, so this check comes first and gives the
    // reason before the parser reports a level without lines.
    EXPECT_TRUE(level.textError.empty()) << level.source << ": " << level.textError;
    std::vector<LevelText::Problem> problems;
    LevelGrid grid = LevelText::Parse(level.text, &problems);
    EXPECT_TRUE(problems.empty()) << level.source;
    EXPECT_GT(grid.width * grid.height, 0) << level.source;
  }
}

}  // namespace
}  // namespace ow::game
