#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

// Shrinks its object, around its centre, until an area of `size` canvas units fits its
// parent's rect: a screen drawn for a tall phone stays whole in a landscape window.
// Never grows it past its own size.
class FitInParent final : public Component {
 public:
  Vector2 size{720, 1280};

  void LateUpdate(float dt) override;
};

}  // namespace ow::game
