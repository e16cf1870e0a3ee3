#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class Text;
}

namespace ow::game {

// The price button of one pack: the coins it pays and what it costs.
class IapShopBtn final : public Component {
 public:
  static constexpr const char* REWARD_FORMAT = "{0}<sprite name=\"coin_o\">";

  Ref<Text> rewardLabel;
  Ref<Text> priceLabel;

  void Init(int reward, const std::string& priceString);
};

}  // namespace ow::game
