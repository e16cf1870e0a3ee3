/*
 * Forwards screen requests and back clicks to the registered controller, looked up through its Ref
 * on each call, so a request made before one registers is dropped and not kept for later.
 */
#include "game/ui/ScreenNavigator.h"

#include "game/ui/ModalScreensController.h"

namespace ow::game {

void ScreenNavigator::SetLobbyController(ModalScreensController* value) { _screensController = value; }

ModalScreensController* ScreenNavigator::Controller() const { return _screensController.Get(); }

void ScreenNavigator::ShowSingleScreenByType(ScreenType screenType) {
  if (ModalScreensController* controller = _screensController.Get()) controller->ShowScreen(screenType);
}

void ScreenNavigator::OnSingleScreenBackButtonClick() {
  if (ModalScreensController* controller = _screensController.Get()) controller->OnButtonBackClick();
}

}  // namespace ow::game
