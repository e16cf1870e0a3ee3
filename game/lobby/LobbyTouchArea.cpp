/*
 * Passes a press on to its callback, or ignores it when none is set.
 */
#include "game/lobby/LobbyTouchArea.h"

namespace ow::game {

void LobbyTouchArea::OnPointerDown(PointerEventData& /*data*/) {
  if (onPointerDown) onPointerDown();
}

}  // namespace ow::game
