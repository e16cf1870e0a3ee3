#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/ScreenType.h"

namespace ow::game {

class ScreenNavigator;
class SingleScreen;

// Owns the screens of the main scene and shows one at a time. A request hides the
// current screen at once (or starts its delayed hide) and is carried out by the next
// per-frame step once the current screen has finished hiding; the last request of a
// frame wins. The history of shown types serves the back action, which the back key
// (Escape on a desktop, the back button on Android) also asks for.
class ModalScreensController : public Component {
 public:
  std::vector<Ref<SingleScreen>> screens;
  ScreenType defaultScreen = ScreenType::Lobby;
  ScreenNavigator* messagesManager = nullptr;  // handed over by the screens' builder
  ScreenType debugScreenToActivate = ScreenType::Count;

  void ShowScreen(ScreenType screenType);
  void OnButtonBackClick();
  // The back key: the shown screen deals with it, else back to the screen before. Ignored
  // while a switch is under way or the shown screen is hiding or busy.
  void OnBackKey();
  void EraseHistory() { _screensHistory.clear(); }
  void DebugShowScreen() { ShowScreen(debugScreenToActivate); }

  const std::vector<ScreenType>& History() const { return _screensHistory; }
  ScreenType PendingScreen() const { return _screenToShow; }
  SingleScreen* CurrentScreen() const { return _currentScreen.Get(); }

  void Start() override;
  void Update(float dt) override;

 private:
  ScreenType PopPreviousScreen();

  std::vector<ScreenType> _screensHistory;
  ScreenType _screenToShow = ScreenType::Count;
  Ref<SingleScreen> _currentScreen;
  ScreenType _startScreen = ScreenType::Count;
};

}  // namespace ow::game
