#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class Text;
}

namespace ow::game {

// One text shown on several labels at once (a price on a button and on its shadow).
// The text is written as given: callers pass what they already localized.
class TextArray final : public Component {
 public:
  std::vector<Ref<Text>> labels;

  void SetText(std::string_view text);
  // `format` with {0} replaced by `value`.
  void SetText(std::string_view format, int value);
};

}  // namespace ow::game
