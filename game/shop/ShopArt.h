#pragma once

#include <memory>

namespace ow {
class Texture;
}

namespace ow::game {

// The shop's pictures, drawn in code: a pile of gold coins that grows with the pack, and
// the red "best value" ribbon with notched tails.
class ShopArt {
 public:
  static constexpr int PILE_WIDTH = 160;
  static constexpr int PILE_HEIGHT = 128;
  static constexpr int RIBBON_WIDTH = 220;
  static constexpr int RIBBON_HEIGHT = 60;

  // Tier 0 is the smallest pack: its bottom row has tier + 2 coins, each row above one
  // less, and from tier 2 on sparkles glint over the pile.
  static std::shared_ptr<Texture> CoinPile(int tier);
  static std::shared_ptr<Texture> Ribbon();
};

}  // namespace ow::game
