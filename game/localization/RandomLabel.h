#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class Text;
}

namespace ow::game {

// Each time it is enabled, shows on `label` the text of one of `keys`, drawn uniformly
// (tips, cheers).
class RandomLabel final : public Component {
 public:
  Ref<Text> label;
  std::vector<std::string> keys;

  void OnEnable() override;
};

}  // namespace ow::game
