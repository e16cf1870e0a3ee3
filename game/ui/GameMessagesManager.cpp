/*
 * Relays show and back requests to the registered controller, resolving the reference anew on each
 * call.
 */
#include "game/ui/GameMessagesManager.h"

#include "game/ui/ModalScreensController.h"

namespace ow::game {

// The newest registration replaces the one before it; after passing null, requests have no
// receiver.
void GameMessagesManager::SetLobbyController(ModalScreensController* value) { _screensController = value; }

ModalScreensController* GameMessagesManager::Controller() const { return _screensController.Get(); }

void GameMessagesManager::ShowSingleScreenByType(ScreenType screenType) {
  if (ModalScreensController* controller = _screensController.Get()) controller->ShowScreen(screenType);
}

void GameMessagesManager::OnSingleScreenBackButtonClick() {
  if (ModalScreensController* controller = _screensController.Get()) controller->OnButtonBackClick();
}

}  // namespace ow::game
