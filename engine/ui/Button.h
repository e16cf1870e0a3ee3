#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace ow {

// Runs `onClick` when clicked (press and release over it), while it and every canvas
// group above it are interactable. Needs a raycast target on its object or below it.
class Button final : public Component, public IPointerClickHandler {
 public:
  UIEvent onClick;
  bool interactable = true;

  bool IsInteractable() const;
  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace ow
