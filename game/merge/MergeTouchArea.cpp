/*
 * Passes each press to the board as a flag, ignoring its position.
 */
#include "game/merge/MergeTouchArea.h"

#include "game/merge/MergeController.h"

namespace ow::game {

void MergeTouchArea::OnPointerDown(PointerEventData& /*data*/) {
  if (mergeController) mergeController->OnControlPointerDown();
}

}  // namespace ow::game
