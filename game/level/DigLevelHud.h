#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "game/ui/SingleScreen.h"

namespace ow::game {

class DigLevelController;
class ScreenNavigator;
class LevelProgressUI;
class PlayerDataUI;

// The gameplay screen: the coin counter, the level label with its progress bar, the
// joystick area, the steering hint of the first level and the leave button.
class DigLevelHud final : public SingleScreen {
 public:
  Ref<PlayerDataUI> playerDataUI;
  Ref<GameObject> userInputUI;
  Ref<LevelProgressUI> unitsCounter;
  DigLevelController* gameController = nullptr;
  ScreenNavigator* messagesManager = nullptr;  // null: the shared one
  Ref<GameObject> mobileTutorial;              // under the hint group
  Ref<GameObject> pcTutorial;
  std::function<bool()> isMobile;  // unset: a desktop
  // Set by the pause menu: the back key asks it for a pause, and the leave button asks it
  // to confirm. Unset: back does nothing and the leave button leaves at once.
  std::function<void()> onBackKey;
  std::function<void()> onLeaveClick;

  ScreenType GetScreenType() const override { return ScreenType::Gameplay; }
  void Init() override;
  void Show() override;
  bool OnBackKey() override;
  void OnLeaveButtonClick();
  void OnLevelEnd();
  void OnBrickDestroy();
  void OnMoveStart();
  void OnLevelLeave();
};

}  // namespace ow::game
