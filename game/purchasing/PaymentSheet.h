#pragma once

#include "engine/core/Component.h"

namespace ow {
class GameObject;
}

namespace ow::game {

struct Product;
class StandInStore;

// The stand-in store's payment sheet over the whole game: the product's title and price,
// a note that no money is charged, "Buy" and "Cancel". Lives on the sheet's root; its
// buttons tell the store, which answers the purchase and removes the sheet. Object names,
// for scripts: StoreSheet, StoreSheetProduct, StoreSheetPrice, StoreSheetBuy,
// StoreSheetCancel.
class PaymentSheet final : public Component {
 public:
  // Builds the sheet as a root object kept across scene loads; returns that root.
  static GameObject* Create(StandInStore& store, const Product& product);

  void OnBuyClick();
  void OnCancelClick();

 private:
  StandInStore* _store = nullptr;  // owned by the purchasing system, which outlives the sheet
};

}  // namespace ow::game
