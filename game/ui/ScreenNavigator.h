#pragma once

#include "engine/core/Object.h"
#include "game/ui/ScreenType.h"

namespace ow::game {

class ModalScreensController;

// The one way game code asks for a screen (a data asset): each request goes to the
// controller that registered itself last, and is dropped while none is alive.
class ScreenNavigator {
 public:
  // A debug start (orewheel --screen): the next controller to start shows this screen
  // right after its default one, so back leads to the default. Count: none.
  ScreenType startScreen = ScreenType::Count;

  void SetLobbyController(ModalScreensController* value);
  ModalScreensController* Controller() const;

  void ShowSingleScreenByType(ScreenType screenType);
  void OnSingleScreenBackButtonClick();
  void ShowShop() { ShowSingleScreenByType(ScreenType::Shop); }
  void ShowSettings() { ShowSingleScreenByType(ScreenType::Settings); }
  void ShowGameLogo() { ShowSingleScreenByType(ScreenType::GameLogo); }
  void ShowUnitUpgradeUI() { ShowSingleScreenByType(ScreenType::UnitUpgrade); }
  void ShowPlayerUpgradesUI() { ShowSingleScreenByType(ScreenType::PlayerUpgrades); }
  void ShowUnitSkinsUI() { ShowSingleScreenByType(ScreenType::UnitSkins); }
  void ShowLevelCompletedUI() { ShowSingleScreenByType(ScreenType::LevelCompleted); }
  void ShowNewSkinUI() { ShowSingleScreenByType(ScreenType::NewSkin); }
  void ShowGameplay() { ShowSingleScreenByType(ScreenType::Gameplay); }
  void ShowDailyTasks() { ShowSingleScreenByType(ScreenType::DailyTasks); }
  void ShowLuckyWheel() { ShowSingleScreenByType(ScreenType::LuckyWheelMinigame); }

 private:
  Ref<ModalScreensController> _screensController;
};

}  // namespace ow::game
