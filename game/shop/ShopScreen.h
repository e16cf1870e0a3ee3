#pragma once

namespace ow {
class Transform;
}

namespace ow::game {

class GameContext;
class IapShop;

// Builds the coin shop under a canvas: a panel with one card per pack of the context's
// ShopCatalogue (a coin pile that grows with the pack, its name, its coins, its price
// button, the "best value" ribbon on the packs that have it), a coin counter, the
// celebration of a purchase with its sound and a close button. Object names are stable,
// for scripts; <i> is the pack's index from 0:
// ShopScreen, ShopPack_<i>, ShopBuy_<i> (the price button), ShopPrice_<i>, ShopReward_<i>,
// ShopName_<i>, ShopBestValue_<i>, ShopCelebration, ShopCoinCounter, ShopCoins,
// ShopCloseButton.
class ShopScreen {
 public:
  static IapShop* Build(Transform& canvas, GameContext& context);
};

}  // namespace ow::game
