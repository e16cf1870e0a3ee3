#pragma once

#include "engine/core/Component.h"

namespace ow {

// Settings for a whole UI subtree: `alpha` multiplies the alpha of everything drawn on
// this object and below it (nested groups multiply), `interactable` off disables the
// buttons below, `blocksRaycasts` off lets the pointer pass through them. With
// `ignoreParentGroups` the groups above this one do not apply.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Every enabled group from `object` up, combined.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect Combined(const GameObject& object);
};

}  // namespace ow
