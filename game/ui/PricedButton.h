#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class Text;
}

namespace ow::game {

// A button with a price: the price objects show only for a price above 0, and every
// price label reads the prefix (a coin sprite tag, say) followed by the price.
class PricedButton : public Component {
 public:
  std::vector<Ref<GameObject>> priceObjects;
  std::vector<Ref<Text>> priceLabels;

  void InitWithPrice(int price, const std::string& prefix);
};

}  // namespace ow::game
