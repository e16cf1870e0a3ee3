#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class Image;
}

namespace ow::game {

// A bar whose fill is `maxWidth` × `value` wide; the value is not clamped.
class SimpleSlider : public Component {
 public:
  Ref<Image> fill;
  float value = 0;
  float maxWidth = 100;

  void SetValue(float newValue) {
    value = newValue;
    UpdateGraphics();
  }
  void UpdateGraphics();
};

}  // namespace ow::game
