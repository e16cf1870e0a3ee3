#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace ow::game {

class MergeController;

// The lobby's touch area over the board and the wheel: a press that lands here, and not
// on a button above it, may pick up a pickaxe or tap a gift box.
class MergeTouchArea final : public Component, public IPointerDownHandler {
 public:
  MergeController* mergeController = nullptr;

  void OnPointerDown(PointerEventData& data) override;
};

}  // namespace ow::game
