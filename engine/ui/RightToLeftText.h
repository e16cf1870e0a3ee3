#pragma once

#include "engine/core/Component.h"

namespace ow {

// Lays the label on its object out as right-to-left text while enabled: lines start at
// the right and neutral characters at the ends side with the Arabic. Labels shape
// Arabic correctly without it; it fixes the base direction for labels whose text may
// start with a number or a Latin word.
class RightToLeftText final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ow
