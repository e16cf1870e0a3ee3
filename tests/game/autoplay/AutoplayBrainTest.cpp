/*
 * Exercises AutoplayBrain's decisions on plain values: a lobby snapshot, upgrade prices, block
 * positions and a steering offset. The lobby tests lay out a 17-entry list with Places, load it
 * into a MergeBoard through BoardOf, and compare the single move that NextLobbyMove answers. One
 * test applies each answer to its list and asks again, so it also shows that the policy comes to
 * an end. No state is shared between the tests.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/autoplay/AutoplayBrain.h"

namespace ow::game {
namespace {

using Move = AutoplayBrain::Move;
using Kind = Move::Kind;

}  // namespace

// GoogleTest finds this printer by argument-dependent lookup in the namespace of Move's class. It
// therefore stands outside the unnamed namespace, where that lookup would not see it.
void PrintTo(const AutoplayBrain::Move& m, std::ostream* os) {
  *os << "kind " << static_cast<int>(m.kind) << " from " << m.from << " to " << m.to;
}

namespace {

// Board cells 0-8, then the wheel's slots 9-16.
std::vector<int> Places(std::vector<int> board, std::vector<int> wheel) {
  // Short lists are padded with 0, the empty place, so a case names only the leading places it
  // cares about.
  board.resize(9, 0);
  wheel.resize(8, 0);
  board.insert(board.end(), wheel.begin(), wheel.end());
  return board;
}

// The top id is 16 here, which is why the case about the top tier uses a pair of 16s.
MergeBoard BoardOf(const std::vector<int>& owned) {
  MergeBoard board(16);
  board.Load(owned);
  return board;
}

// With the default 0 coins against a price of 50 no purchase is possible, so a case reaches the
// merging and arming rules unless it passes coins.
Move Next(const std::vector<int>& owned, int coins = 0, int price = 50) {
  AutoplayBrain::Lobby lobby;
  lobby.board = BoardOf(owned);
  lobby.coins = coins;
  lobby.price = price;
  return AutoplayBrain::NextLobbyMove(lobby);
}

TEST(AutoplayLobby, EachSituationGetsTheMoveOfThePolicy) {
  struct Case {
    const char* what;
    std::vector<int> owned;
    int coins;
    Move expected;
  };
  // Expected moves are in place numbers. In the top tier case the wheel is full and its weakest,
  // the 1 at place 9, goes to the first free cell, 2. In the lowest pair case the 2s at 1 and 3
  // win over the 4s at 0 and 2, because the lower id counts and not the lower place; the later one
  // is dragged onto the earlier.
  const std::vector<Case> cases = {
      {"a gift box opens first, even with coins to spend", Places({0, 3, -1}, {1}), 500, {Kind::OpenGift, 2, 2}},
      {"coins for the price and a free cell: buy", Places({2, 3}, {1}), 50, {Kind::Buy}},
      {"one coin short: no buying", Places({}, {1}), 49, {Kind::Start}},
      {"a full board cannot take a bought pickaxe",
       Places({1, 2, 3, 4, 5, 6, 7, 8, 9}, {10}),
       500,
       {Kind::Drag, 8, 10}},
      {"the lowest equal pair merges first", Places({4, 2, 4, 2}, {1}), 0, {Kind::Drag, 3, 1}},
      {"a pair with one on the wheel merges onto the wheel", Places({0, 0, 3}, {5, 3}), 0, {Kind::Drag, 2, 10}},
      {"two on the wheel merge there", Places({}, {2, 6, 2}), 0, {Kind::Drag, 11, 9}},
      {"the top tier never merges", Places({16, 16}, {1, 2, 3, 4, 5, 6, 7, 8}), 0, {Kind::Drag, 9, 2}},
      {"a free slot takes the strongest board pickaxe", Places({3, 0, 7, 5}, {2}), 0, {Kind::Drag, 2, 10}},
      {"a full wheel gives its weakest back when the board holds a stronger one",
       Places({9}, {3, 4, 5, 6, 7, 8, 2, 1}),
       0,
       {Kind::Drag, 16, 1}},
      {"a full wheel of better pickaxes keeps them", Places({1}, {3, 4, 5, 6, 7, 8, 9, 10}), 0, {Kind::Start}},
      {"nothing anywhere: nothing to do", Places({}, {}), 0, {Kind::None}},
  };
  for (const Case& c : cases) EXPECT_EQ(Next(c.owned, c.coins), c.expected) << c.what;
}

TEST(AutoplayLobby, PlayingTheMovesOutArmsTheWheelWithTheBestItCanMake) {
  // The moves applied as the board would apply them, until the player would start.
  std::vector<int> owned = Places({1, 1, 1, 2, -1}, {1});
  // Two purchases at 50 leave 20, which is below the price, so buying stops by itself.
  int coins = 120;
  // The bound ends the loop even if the policy kept shuffling pickaxes; the comparison at the end
  // would then fail instead of the test hanging.
  for (int turn = 0; turn < 40; ++turn) {
    Move m = Next(owned, coins);
    if (m.kind == Kind::Start || m.kind == Kind::None) break;
    auto& from = owned[static_cast<size_t>(m.from)];
    // The box has a fixed content here, a 4, so that the final board is a single known result.
    if (m.kind == Kind::OpenGift) {
      from = 4;
    } else if (m.kind == Kind::Buy) {
      for (int i = 0; i < 9; ++i)
        if (owned[static_cast<size_t>(i)] == 0) {
          owned[static_cast<size_t>(i)] = 1;
          break;
        }
      coins -= 50;
    } else {
      // Equal ids become one id higher, without a lucky roll; otherwise the dragged one takes the
      // place. Both names refer into the same list, so the target has to be written before the
      // source is emptied.
      auto& to = owned[static_cast<size_t>(m.to)];
      to = to == from ? to + 1 : from;
      from = 0;
    }
  }
  // Six wooden ones (four, and two bought) and a stone one merge into one bronze, which
  // meets the gift's bronze: one iron pickaxe, on the wheel, and an empty board.
  EXPECT_EQ(owned, Places({}, {5}));
  // Counted in pickaxes of id 1, an id n is worth 2^(n-1): six 1s, the 2 and the gift's 4 give 6 +
  // 2 + 8 = 16, which is exactly one 5. A lost or overwritten pickaxe would break this sum.
  EXPECT_EQ(BoardOf(owned).StrongestId(), 5);
  EXPECT_EQ(coins, 20);
}

TEST(AutoplayUpgrades, TheCheapestWithinAQuarterOfTheCoins) {
  struct Case {
    int coins;
    std::vector<int> prices;
    int expected;
  };
  // The limit is inclusive: 1000 coins allow 250, so all three prices of the third case qualify
  // and 120 wins. In the fourth, 300 is too dear and 200 is taken. The answer is an index into the
  // prices, or -1 for none.
  const std::vector<Case> cases = {
      {400, {100, 100, 100}, 0},   // a tie goes to the first skill
      {399, {100, 100, 100}, -1},  // a quarter of 399 is short of 100
      {1000, {250, 120, 240}, 1},
      {1000, {-1, 300, 200}, 2},  // -1: at the maximum
      {5000, {-1, -1}, -1},
      {0, {0}, 0},  // free is always within reach
      {1000, {}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(AutoplayBrain::UpgradeToBuy(c.coins, c.prices), c.expected) << c.coins;
}

// With seesMerges off, the two 2s on the board stay apart and the first of them goes to the free
// slot 10. A pair on the wheel is left as well, and with an empty board the move is Start.
TEST(AutoplayLobby, UnseenPairsAreLeftAndTheWheelIsArmedAsItIs) {
  AutoplayBrain::Lobby lobby;
  lobby.board = BoardOf(Places({2, 2}, {1}));
  lobby.seesMerges = false;
  EXPECT_EQ(AutoplayBrain::NextLobbyMove(lobby), (Move{Kind::Drag, 0, 10}));
  lobby.board = BoardOf(Places({}, {2, 2}));
  EXPECT_EQ(AutoplayBrain::NextLobbyMove(lobby), (Move{Kind::Start}));
}

// All conditions must hold together: fewer coins than the price, no pickaxe on board or wheel, and
// no gift box. A pickaxe on a cell is enough to go on, since it can still be dragged to the wheel.
TEST(AutoplayLobby, StrandedWhenNothingCanBeBoughtAndNothingDigs) {
  struct Case {
    const char* what;
    std::vector<int> owned;
    int coins;
    bool stranded;
  };
  const std::vector<Case> cases = {
      {"an empty board, one coin short", Places({}, {}), 49, true},
      {"an empty board, the price in hand", Places({}, {}), 50, false},
      {"a pickaxe on the wheel", Places({}, {1}), 0, false},
      {"a pickaxe left on the board", Places({0, 3}, {}), 0, false},
      {"a gift box to open", Places({-1}, {}), 0, false},
  };
  for (const Case& c : cases) {
    AutoplayBrain::Lobby lobby;
    lobby.board = BoardOf(c.owned);
    lobby.coins = c.coins;
    lobby.price = 50;
    EXPECT_EQ(AutoplayBrain::Stranded(lobby), c.stranded) << c.what;
  }
}

// A third argument of 1 puts the whole purse in reach, so 120 coins buy at 100 and 99 do not.
// Without it the quarter applies: 120 / 4 = 30 reaches nothing.
TEST(AutoplayUpgrades, OnAWhimAnyUpgradeTheCoinsReach) {
  EXPECT_EQ(AutoplayBrain::UpgradeToBuy(120, {100, 250}), -1);
  EXPECT_EQ(AutoplayBrain::UpgradeToBuy(120, {100, 250}, 1), 0);
  EXPECT_EQ(AutoplayBrain::UpgradeToBuy(99, {100, 250}, 1), -1);
}

TEST(AutoplaySteering, TheNearestBlockNotGivenUpOn) {
  // The flag marks a block as given up. From the origin the distances are 5, 2 (given up), 3, 3
  // and 3, so index 2 is the first of the nearest. From (4, 0) blocks 0 and 4 are both 1 away.
  const std::vector<AutoplayBrain::Block> blocks = {{{5, 0}}, {{0, -2}, true}, {{-3, 0}}, {{0, 3}}, {{3, 0}}};
  EXPECT_EQ(AutoplayBrain::ChooseTarget({0, 0}, blocks), 2);  // the nearer one is excluded
  EXPECT_EQ(AutoplayBrain::ChooseTarget({4, 0}, blocks), 0);  // ties go to the earlier block
  EXPECT_EQ(AutoplayBrain::ChooseTarget({0, 0}, {}), -1);
  EXPECT_EQ(AutoplayBrain::ChooseTarget({0, 0}, {{{1, 1}, true}}), -1);
}

TEST(AutoplaySteering, EightDirectionsLikeTheArrowKeys) {
  struct Case {
    Vector2 delta;
    AutoplayBrain::Keys keys;
  };
  // The border at 22.5 degrees is a ratio of about 0.41 between the smaller and the larger part:
  // 0.5 / 2 = 0.25 and 0.3 / 1 stay straight, 0.6 / 1 turns diagonal. Only the signs reach the
  // keys, never the length.
  const std::vector<Case> cases = {
      {{1, 0}, {1, 0}},         {{-2, 0.5f}, {-1, 0}},  // within 22.5 degrees of an axis
      {{0, -3}, {0, -1}},       {{1, 1}, {1, 1}},       // the diagonals
      {{-1, -0.6f}, {-1, -1}},  {{0.3f, 1}, {0, 1}},    // 31 degrees: diagonal; 17: straight
      {{0.01f, 0.02f}, {0, 0}},                         // inside the dead zone
  };
  for (const Case& c : cases) EXPECT_EQ(AutoplayBrain::SteerKeys(c.delta), c.keys) << c.delta.x << "," << c.delta.y;
}

}  // namespace
}  // namespace ow::game
