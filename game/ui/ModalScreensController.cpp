/*
 * Turns screen requests into switches in two stages: ShowScreen starts the hide of the current
 * screen and records the wanted type, then Update shows that screen once the hide delay is over
 * and adds it to the history. Going back pops that history and makes an ordinary request of the
 * result.
 */
#include "game/ui/ModalScreensController.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SingleScreen.h"

namespace ow::game {

void ModalScreensController::Start() {
  assert(messagesManager && "the screens' builder hands the controller the screen navigator");
  ScreenNavigator& messages = *messagesManager;
  messages.SetLobbyController(this);
  _startScreen = messages.startScreen;
  // Taken over once and cleared, so the next controller to start does not open this screen again.
  messages.startScreen = ScreenType::Count;
  EraseHistory();
  for (const Ref<SingleScreen>& screen : screens) {
    if (SingleScreen* s = screen.Get()) s->Init();
  }
  ShowScreen(defaultScreen);
  AnalyticsManager::OnMainMenuShow();
}

void ModalScreensController::ShowScreen(ScreenType screenType) {
  if (SingleScreen* current = _currentScreen.Get()) current->StartHide();
  _screenToShow = screenType;
}

void ModalScreensController::Update(float /*dt*/) {
  if (Input::GetKeyDown(KeyCode::Escape)) OnBackKey();
  if (_screenToShow == ScreenType::Count) return;
  SingleScreen* current = _currentScreen.Get();
  if (current && current->HideDelayIsActive()) return;
  _currentScreen = nullptr;
  for (const Ref<SingleScreen>& screen : screens) {
    SingleScreen* s = screen.Get();
    if (!s || s->GetScreenType() != _screenToShow) continue;
    s->Show();
    _currentScreen = s;
    _screensHistory.push_back(_screenToShow);
    _screenToShow = ScreenType::Count;
    // Must come after the reset to Count above, which would otherwise wipe this new request.
    if (_startScreen != ScreenType::Count) {
      ShowScreen(_startScreen);
      _startScreen = ScreenType::Count;
    }
    return;
  }
}

void ModalScreensController::OnButtonBackClick() {
  // The first pop drops the shown screen's own entry, the second yields the one before. With
  // Lobby, Shop, Settings it asks for Shop, which Update pushes again, leaving Lobby, Shop.
  PopPreviousScreen();
  ShowScreen(PopPreviousScreen());
}

void ModalScreensController::OnBackKey() {
  if (_screenToShow != ScreenType::Count) return;
  SingleScreen* current = _currentScreen.Get();
  if (!current || !current->GetGameObject().ActiveInHierarchy() || current->HideDelayIsActive() || current->IsBusy())
    return;
  if (current->OnBackKey()) return;
  OnButtonBackClick();
}

ScreenType ModalScreensController::PopPreviousScreen() {
  if (_screensHistory.empty()) return defaultScreen;
  const ScreenType last = _screensHistory.back();
  _screensHistory.pop_back();
  return last;
}

}  // namespace ow::game
