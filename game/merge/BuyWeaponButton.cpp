/*
 * Shows an offer's price and pickaxe icon on the buy button and switches between its usable and
 * unusable looks.
 */
#include "game/merge/BuyWeaponButton.h"

#include <cassert>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/merge/MergeArt.h"

namespace ow::game {

void BuyWeaponButton::Init(int price, int numberId) {
  if (price > 0 && priceLabel) priceLabel->SetText(Format(PRICE_FORMAT, price));
  if (!weaponIcon) return;
  // The catalogue and the art are needed from here on, so a button without an icon can show its
  // price with neither wired.
  assert(pickaxesDB && art && "the lobby's builder wires the button");
  const PickaxesDB& db = *pickaxesDB;
  MergeArt& icons = *art;
  weaponIcon->sprite = icons.Icon(db.Get(numberId));
}

void BuyWeaponButton::UpdateState(bool canBuyNumber) {
  if (states[0]) states[0]->SetActive(canBuyNumber);
  if (states[1]) states[1]->SetActive(!canBuyNumber);
}

}  // namespace ow::game
