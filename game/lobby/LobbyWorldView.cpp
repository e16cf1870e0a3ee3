/*
 * Looks up the current screen on every late update and switches the lobby's world object off for
 * gameplay and level results, and on for other screen types.
 */
#include "game/lobby/LobbyWorldView.h"

#include "engine/core/GameObject.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SingleScreen.h"

namespace ow::game {

void LobbyWorldView::LateUpdate(float /*dt*/) {
  if (!world || !messages) return;
  const ModalScreensController* controller = messages->Controller();
  const SingleScreen* current = controller ? controller->CurrentScreen() : nullptr;
  // Between two screens the world stays as it was.
  if (!current || !current->GetGameObject().ActiveSelf()) return;
  const ScreenType type = current->GetScreenType();
  const bool show = type != ScreenType::Gameplay && type != ScreenType::LevelCompleted;
  // Compared first, so SetActive is called only when the visibility really changes.
  if (world->ActiveSelf() != show) world->SetActive(show);
}

}  // namespace ow::game
