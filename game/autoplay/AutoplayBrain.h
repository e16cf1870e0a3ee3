#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/board/MergeBoard.h"

namespace ow::game {

// What the autoplay player decides, apart from how it acts: plain functions of what it
// sees, so every choice can be tested without a running game.
//
// Lobby policy, one move at a time (the lobby is looked at again after each one):
//   1. open a gift box on the board;
//   2. buy the level's pickaxe while the coins reach its price and a cell is free;
//   3. merge the lowest pair of equal pickaxes, onto the wheel when one of them is there;
//   4. arm the wheel with the strongest pickaxes: a free slot takes the best one on the
//      board, and a full wheel gives its weakest back to a free cell when the board holds
//      a stronger one;
//   5. start the level.
// Skill upgrades come before all of it: the cheapest one the player can have, while its
// price is at most a quarter of the coins (so most coins still go to pickaxes).
class AutoplayBrain {
 public:
  static constexpr int UPGRADE_SHARE = 4;       // an upgrade may cost up to 1/4 of the coins
  static constexpr float STEER_SLANT = 0.383f;  // sin 22.5 degrees: eight directions

  struct Lobby {
    MergeBoard board;  // what the board holds; its top id is the catalogue's
    int coins = 0;
    int price = 0;           // the level's pickaxe
    bool seesMerges = true;  // false: the pairs on the board go unnoticed this time
  };

  struct Move {
    enum class Kind { None, OpenGift, Buy, Drag, Start };
    Kind kind = Kind::None;
    int from = -1;  // OpenGift: the place; Drag: the place picked up
    int to = -1;    // Drag: the place dropped on
    bool operator==(const Move&) const = default;
  };

  static Move NextLobbyMove(const Lobby& lobby);

  // The skill to upgrade, or -1: `prices` per skill, -1 for one that cannot be upgraded.
  // `share`: an upgrade may cost up to 1/share of the coins (1: all of them, on a whim).
  static int UpgradeToBuy(int coins, const std::vector<int>& prices, int share = UPGRADE_SHARE);

  // The lobby strands the player: the level's pickaxe is out of reach and there is no
  // pickaxe or gift box on the board or the wheel to start the level with.
  static bool Stranded(const Lobby& lobby);

  struct Block {
    Vector2 position;
    bool excluded = false;  // given up on for now (the wheel made no progress on it)
  };
  // The nearest block the wheel may head for, or -1 when none is left; ties go to the
  // earlier block, so a run repeats.
  static int ChooseTarget(Vector2 wheel, const std::vector<Block>& blocks);

  // Keyboard steering toward `delta`: -1, 0 or 1 per axis, eight directions; nothing
  // within `deadZone` of the target.
  struct Keys {
    int horizontal = 0;
    int vertical = 0;
    bool operator==(const Keys&) const = default;
  };
  static Keys SteerKeys(Vector2 delta, float deadZone = 0.05f);
};

}  // namespace ow::game
