#pragma once

#include "engine/core/Component.h"

namespace ow::game {

// Shrinks its object evenly, about its centre, so content `neededHeight` units tall fits
// the height of its own rect (a landscape window is shorter than the panels); never
// grows it.
class HeightFit final : public Component {
 public:
  float neededHeight = 1;

  void LateUpdate(float dt) override;
};

}  // namespace ow::game
