#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace ow::game {

// The lobby's touch area behind its buttons: a press that lands here (and not on a
// button) is handed on, so only such presses can pick up a pickaxe.
class LobbyTouchArea final : public Component, public IPointerDownHandler {
 public:
  std::function<void()> onPointerDown;
  void OnPointerDown(PointerEventData& data) override;
};

}  // namespace ow::game
