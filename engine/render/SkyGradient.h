#pragma once

#include "engine/render/Renderer.h"

namespace ow {

// Fills the whole view behind everything else with a vertical gradient (a sky), for
// every camera that sees its object's layer. Colours are multiplied by "_MainColor".
class SkyGradient : public Renderer {
 public:
  Color topColor = Color(0.35f, 0.62f, 0.95f, 1.0f);
  Color bottomColor = Color(0.85f, 0.93f, 1.0f, 1.0f);

  void SetGradient(Color top, Color bottom) {
    topColor = top;
    bottomColor = bottom;
  }
  void Collect(RenderView& view) override;
};

}  // namespace ow
