#pragma once

#include "engine/core/Component.h"

namespace ow {
class RectTransform;
}

namespace ow::game {

// Shrinks the tasks panel on a screen too low or too narrow for it (a landscape window, a
// tall phone), so its title, sides and close button stay in view; where it fits it keeps
// its size.
class TasksPanelFit final : public Component {
 public:
  static constexpr float MARGIN = 24;

  RectTransform* screen = nullptr;  // the stretched screen the panel sits in
  RectTransform* panel = nullptr;
  float reach = 0;  // how far the title reaches out above the panel

  void LateUpdate(float dt) override;
};

}  // namespace ow::game
