/*
 * Shows or hides a button's price objects by whether there is a price, and writes one shared text
 * to its labels, skipping empty references.
 */
#include "game/ui/PricedButton.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace ow::game {

void PricedButton::InitWithPrice(int price, const std::string& prefix) {
  for (const Ref<GameObject>& object : priceObjects) {
    if (GameObject* o = object.Get()) o->SetActive(price > 0);
  }
  // Built for a price of 0 too: prefix "x" gives "x0".
  const std::string text = Format("{0}{1}", prefix, price);
  for (const Ref<Text>& label : priceLabels) {
    if (Text* l = label.Get()) l->SetText(text);
  }
}

}  // namespace ow::game
