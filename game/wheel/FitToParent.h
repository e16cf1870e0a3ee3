#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

// Scales a centred rect of `size` canvas units down to fit inside its parent's rect (never
// up), so a layout made for a tall phone keeps whole in a landscape window.
class FitToParent final : public Component {
 public:
  Vector2 size{720, 1280};

  void LateUpdate(float dt) override;
  void Start() override { LateUpdate(0); }
};

}  // namespace ow::game
