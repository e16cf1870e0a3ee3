#pragma once

#include "engine/core/Component.h"

namespace ow::game {

class InputControls;

// Zeroes the steering vector, so the wheel stops when a level ends.
class InputReset final : public Component {
 public:
  InputControls* inputControls = nullptr;  // null: nothing to reset

  void ResetControls();
};

}  // namespace ow::game
