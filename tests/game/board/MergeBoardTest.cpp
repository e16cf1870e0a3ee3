/*
 * Checks the rules of MergeBoard, which keeps one id for each of 17 places: 0 for empty, a
 * positive tier for a pickaxe, and GIFT_BOX. Most tests build a list with Places, load it with
 * Loaded, act on the board and look at the result, often as the whole list from Saved, so that a
 * change at an uninvolved place fails too. The lucky roll is passed in as a function, which lets a
 * test fix its answer and see whether it was asked for at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/board/MergeBoard.h"

namespace ow::game {
namespace {

// A low top id keeps the upper limit within easy reach of short lists, both for merges just below
// it and for ids beyond it.
constexpr int TOP = 8;
constexpr int G = MergeBoard::GIFT_BOX;

// Cells 0-8, then the wheel's slots 9-16.
std::vector<int> Places(std::vector<int> cells, std::vector<int> slots = {}) {
  cells.resize(MergeBoard::CELL_COUNT, 0);
  slots.resize(MergeBoard::SLOT_COUNT, 0);
  cells.insert(cells.end(), slots.begin(), slots.end());
  return cells;
}

MergeBoard Loaded(const std::vector<int>& ids, int top = TOP) {
  MergeBoard board(top);
  board.Load(ids);
  return board;
}

// SaveTo starts from an empty list here and has to grow it to all 17 places.
std::vector<int> Saved(const MergeBoard& board) {
  std::vector<int> ids;
  board.SaveTo(ids);
  return ids;
}

TEST(MergeBoardPlaces, CellsByRowAndColumnThenTheSlots) {
  EXPECT_EQ(MergeBoard::CellAt(0, 0), 0);
  EXPECT_EQ(MergeBoard::CellAt(2, 0), 2);
  EXPECT_EQ(MergeBoard::CellAt(1, 1), 4);
  EXPECT_EQ(MergeBoard::CellAt(0, 2), 6);
  // Without a range check, column 3 of row 0 would compute as 0 * 3 + 3 = 3, which is a real cell
  // of the next row. Every coordinate outside the 3 by 3 field must give -1 instead.
  for (auto [column, row] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 3}}) EXPECT_EQ(MergeBoard::CellAt(column, row), -1);
  EXPECT_EQ(MergeBoard::SlotPlace(0), 9);
  EXPECT_EQ(MergeBoard::SlotPlace(7), 16);
  EXPECT_TRUE(MergeBoard::IsCell(8));
  EXPECT_FALSE(MergeBoard::IsCell(9));
  EXPECT_TRUE(MergeBoard::IsSlot(16));
  EXPECT_FALSE(MergeBoard::IsPlace(17));
}

TEST(MergeBoardSave, LoadsAndSavesTheProfilesList) {
  // A short list reads as empty places and is written back whole.
  MergeBoard shortList = Loaded({3, 0, G});
  EXPECT_EQ(Saved(shortList), Places({3, 0, G}));
  // The gift box does not count towards the highest id.
  EXPECT_EQ(shortList.HighestId(), 3);

  // Ids past the top are the top id; the caller learns the list needs writing back.
  MergeBoard board(TOP);
  // Load answers true because it had to change something: 13 became 8, and -7 is read as a gift
  // box. A list already in range, as below, answers false.
  EXPECT_TRUE(board.Load(Places({TOP + 5}, {-7})));
  EXPECT_EQ(board.At(0), TOP);
  EXPECT_TRUE(board.IsGiftBox(9));
  EXPECT_FALSE(board.Load(Places({TOP})));

  // Entries past the 17 places belong to someone else and are kept.
  std::vector<int> longer = Places({}, {});
  longer.push_back(42);
  // SaveTo overwrites the first 17 entries of the list it is given and leaves the 18th alone, so a
  // longer list keeps its length.
  Loaded(Places({2})).SaveTo(longer);
  EXPECT_EQ(longer.size(), 18u);
  EXPECT_EQ(longer[0], 2);
  EXPECT_EQ(longer[17], 42);
}

TEST(MergeBoardRules, TheMergeRule) {
  struct Case {
    const char* what;
    int from, to;
    std::vector<int> before;
    bool lucky;  // what the roll answers when it is asked
    std::vector<int> after;
    bool asked;
  };
  // The roll is asked only where two steps up still fit. Two 7s can only become 8, the top, so the
  // lucky answer waiting in that case must not be used. Refused merges leave both places as they
  // were, and merging works the same in both directions between board and wheel.
  const std::vector<Case> cases = {
      {"equal ids go one up on the target", 0, 4, Places({5, 0, 0, 0, 5}), false, Places({0, 0, 0, 0, 6}), true},
      {"a lucky roll goes two up", 0, 4, Places({5, 0, 0, 0, 5}), true, Places({0, 0, 0, 0, 7}), true},
      {"just below the top: no roll", 0, 1, Places({TOP - 1, TOP - 1}), true, Places({0, TOP}), false},
      {"the top id never merges", 0, 1, Places({TOP, TOP}), true, Places({TOP, TOP}), false},
      {"different ids never merge", 0, 1, Places({2, 3}), true, Places({2, 3}), false},
      {"gift boxes never merge", 0, 1, Places({G, G}), true, Places({G, G}), false},
      {"empty places never merge", 0, 1, Places({}), true, Places({}), false},
      {"a place with itself never merges", 0, 0, Places({2}), true, Places({2}), false},
      {"board to wheel", 3, 12, Places({0, 0, 0, 2}, {0, 0, 0, 2}), false, Places({}, {0, 0, 0, 3}), true},
      {"wheel to board", 12, 3, Places({0, 0, 0, 2}, {0, 0, 0, 2}), false, Places({0, 0, 0, 3}), true},
  };
  for (const Case& c : cases) {
    MergeBoard board = Loaded(c.before);
    bool asked = false;
    // The function records that it was called, so a needless roll fails the test even when its
    // answer would not change the board.
    MergeBoard::MergeResult result = board.Merge(c.from, c.to, [&] {
      asked = true;
      return c.lucky;
    });
    EXPECT_EQ(Saved(board), c.after) << c.what;
    EXPECT_EQ(asked, c.asked) << c.what;
    // A refused case has equal lists before and after, so the difference between them serves as
    // the expected flag.
    EXPECT_EQ(result.merged, c.after != c.before) << c.what;
    if (result.merged) {
      EXPECT_EQ(result.id, board.At(c.to)) << c.what;
      // The lucky flag follows the actual rise and not the prepared answer: 5 to 7 is lucky, while
      // 7 to 8 is not, although that case would have answered true.
      EXPECT_EQ(result.lucky, board.At(c.to) == c.before[static_cast<size_t>(c.to)] + 2) << c.what;
    }
  }
}

TEST(MergeBoardRules, OnlyAMergePastTheHighestIdIsNew) {
  // The merges build on one another. The list goes from 2 2 3 3 4 to 0 3 3 3 4, then 0 0 4 3 4,
  // then 0 0 0 3 5. With an empty function in place of the roll each merge goes one up.
  MergeBoard board = Loaded(Places({2, 2, 3, 3, 4}));
  EXPECT_EQ(board.HighestId(), 4);
  EXPECT_FALSE(board.Merge(0, 1, {}).newHighest);  // a 3: below what is there
  EXPECT_FALSE(board.Merge(1, 2, {}).newHighest);  // a 4: there already
  EXPECT_TRUE(board.Merge(2, 4, {}).newHighest);   // a 5
  // Additions do not raise the highest id: a merge to 6 is new beside an added 7.
  ASSERT_TRUE(board.AddPickaxe(0, 7));
  ASSERT_TRUE(board.AddPickaxe(1, 5));
  EXPECT_EQ(board.HighestId(), 5);
  EXPECT_TRUE(board.Merge(1, 4, {}).newHighest);
  EXPECT_EQ(board.HighestId(), 6);
  // The two figures differ on purpose: StrongestId looks at what stands on the board, added 7
  // included, while HighestId follows what was loaded or merged.
  EXPECT_EQ(board.StrongestId(), 7);
}

TEST(MergeBoardRules, AddingMovingAndFreeCells) {
  MergeBoard board = Loaded(Places({1, 0, G, 0, 2, 0, 3, 4, 5}, {6}));
  // The 99 is a stale entry: FreeCells must replace the content of the list, not append to it.
  std::vector<int> free = {99};
  board.FreeCells(free);
  EXPECT_EQ(free, (std::vector<int>{1, 3, 5}));
  EXPECT_TRUE(board.HasFreeCell());

  EXPECT_FALSE(board.AddPickaxe(0, 3)) << "a taken place keeps what it has";
  EXPECT_FALSE(board.AddGiftBox(10)) << "gift boxes stand only on cells";
  EXPECT_FALSE(board.AddPickaxe(17, 3));
  EXPECT_TRUE(board.AddPickaxe(1, TOP + 3));
  EXPECT_EQ(board.At(1), TOP) << "never stored past the top id";
  EXPECT_TRUE(board.AddGiftBox(3));
  // Place 11 is the third slot, so the 2 leaves cell 4 and shows up as the third wheel entry in
  // the list checked below.
  EXPECT_TRUE(board.Move(4, 11));
  EXPECT_FALSE(board.Move(6, 9)) << "a move needs an empty place";
  EXPECT_EQ(Saved(board), Places({1, TOP, G, G, 0, 0, 3, 4, 5}, {6, 0, 2}));
  EXPECT_TRUE(board.AddPickaxe(5, 1));
  // Cell 4 has been empty since the move above, so this also covers clearing an empty place. It is
  // the last free cell, and filling it makes the board full.
  board.Clear(4);
  ASSERT_TRUE(board.AddPickaxe(4, 1));
  EXPECT_FALSE(board.HasFreeCell());
  board.FreeCells(free);
  EXPECT_TRUE(free.empty());
}

TEST(MergeBoardRules, AStartNeedsAPickaxeOnTheWheelBesidesTheRaisedOne) {
  EXPECT_FALSE(Loaded(Places({1, 2, 3})).HasPickaxeOnWheel());
  EXPECT_TRUE(Loaded(Places({}, {0, 0, 0, 0, 0, 0, 0, 1})).HasPickaxeOnWheel());
  // The argument is a place number, not a slot index: 10 is the second slot. The pickaxe raised
  // from there is left out, so only one at another slot, such as place 9 below, allows a start.
  EXPECT_FALSE(Loaded(Places({}, {0, 1})).HasPickaxeOnWheel(10));
  EXPECT_TRUE(Loaded(Places({}, {1, 1})).HasPickaxeOnWheel(10));
}

TEST(MergeBoardSearch, PairsAndTheFirstPickaxe) {
  using Pair = MergeBoard::Pair;
  struct Case {
    const char* what;
    std::vector<int> ids;
    Pair cells, slots, cellSlot;
    int firstPickaxe;
  };
  // An empty Pair means that none was found. The search goes by place and not by id: 3 2 0 2 3 2
  // gives cells 0 and 4, though the 2s have a lower id. CellPair also reports two gift boxes,
  // which Merge refuses. In the cell and slot case the 4 at cell 2 comes before the 1 at cell 3,
  // and its partner is the lower of slots 10 and 12.
  const std::vector<Case> cases = {
      {"nothing", Places({}), {}, {}, {}, -1},
      {"the lowest first with its lowest partner", Places({3, 2, 0, 2, 3, 2}), {0, 4}, {}, {}, 0},
      {"two gift boxes pair", Places({0, G, 0, G}), {1, 3}, {}, {}, -1},
      {"the last cell pairs", Places({0, 0, 0, 0, 0, 0, 0, 4, 4}), {7, 8}, {}, {}, 7},
      {"slots pair among themselves", Places({5}, {1, 2, 3, 2, 0, 0, 0, 1}), {}, {9, 16}, {}, 0},
      {"a cell pairs with the lowest equal slot",
       Places({G, 0, 4, 1}, {0, 4, 0, 4, 0, 0, 0, 1}),
       {},
       {10, 12},
       {2, 10},
       2},
      {"a pickaxe only on the wheel is not on the field", Places({G}, {7}), {}, {}, {}, -1},
  };
  for (const Case& c : cases) {
    MergeBoard board = Loaded(c.ids, 16);
    EXPECT_EQ(board.CellPair(), c.cells) << c.what;
    EXPECT_EQ(board.SlotPair(), c.slots) << c.what;
    EXPECT_EQ(board.CellSlotPair(), c.cellSlot) << c.what;
    EXPECT_EQ(board.FirstPickaxeCell(), c.firstPickaxe) << c.what;
  }
}

}  // namespace
}  // namespace ow::game
