/*
 * Drives the gameplay screen from the controller's state. Show starts the level through
 * OnGameStart before it fills in the level label, then turns the steering area on; OnLevelEnd
 * turns that area off again. The back key and the leave button go out through callbacks, and
 * leaving falls straight through to the controller when no callback is set.
 */
#include "game/level/DigLevelHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/profile/PlayerData.h"
#include "game/level/DigLevelController.h"
#include "game/level/LevelProgressUI.h"
#include "game/ui/PlayerDataUI.h"

namespace ow::game {

namespace {
void SetActive(const Ref<GameObject>& object, bool value) {
  if (GameObject* o = object.Get()) o->SetActive(value);
}
}  // namespace

void DigLevelHud::Init() { SingleScreen::Init(); }

void DigLevelHud::Show() {
  SingleScreen::Show();
  if (PlayerDataUI* coins = playerDataUI.Get()) coins->ShowCurrencies();
  // Once a revive is used, the screen comes back in the middle of the same level, so the start,
  // the reset of the progress bar and the hints are skipped and just the steering returns.
  if (gameController && !gameController->IsReviveUsed()) {
    gameController->OnGameStart();
    if (LevelProgressUI* counter = unitsCounter.Get()) counter->Init(Profile().CurrentWin);
    SetActive(mobileTutorial, false);
    SetActive(pcTutorial, false);
    if (Profile().CurrentWin == 1) {
      bool mobile = isMobile && isMobile();
      SetActive(mobile ? mobileTutorial : pcTutorial, true);
    }
  }
  SetActive(userInputUI, true);
}

void DigLevelHud::OnLevelEnd() { SetActive(userInputUI, false); }

void DigLevelHud::OnBrickDestroy() {
  if (LevelProgressUI* counter = unitsCounter.Get(); counter && gameController)
    counter->UpdateProgress(gameController->CurrentPercent());
}

void DigLevelHud::OnMoveStart() {
  if (GameObject* hint = mobileTutorial.Get()) {
    if (Transform* group = hint->GetTransform().Parent()) group->GetGameObject().SetActive(false);
  }
}

bool DigLevelHud::OnBackKey() {
  if (onBackKey) onBackKey();
  return true;
}

void DigLevelHud::OnLeaveButtonClick() {
  if (onLeaveClick)
    onLeaveClick();
  else
    OnLevelLeave();
}

void DigLevelHud::OnLevelLeave() {
  if (gameController) gameController->OnLevelLeave();
}

}  // namespace ow::game
