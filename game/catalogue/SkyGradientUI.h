#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

// The level's sky: a vertical two-colour gradient put on the graphic of its object,
// the two upper corners in the top colour and the two lower ones in the bottom colour.
// It paints a UI Image (its corner colours) and the engine's full-view SkyGradient
// renderer, whichever the object has; an object with neither is left alone.
class SkyGradientUI : public Component {
 public:
  Color topColor = Color::White();
  Color bottomColor = Color::White();

  void SetGradient(Color top, Color bottom);
  void Apply();
  void OnEnable() override { Apply(); }
};

}  // namespace ow::game
