/*
 * Runs the lobby's start-up and teardown as one fixed sequence, skipping each collaborator that is
 * not set.
 */
#include "game/merge/MergeSystem.h"

#include "game/digging/InputControls.h"
#include "game/merge/MergeController.h"
#include "game/merge/WeaponsPool.h"
#include "game/offline/PlayerOfflineCoins.h"
#include "game/ui/SceneFaderUI.h"

namespace ow::game {

// Both pools are filled before the board wakes, because the board takes its objects from them.
void MergeSystem::Awake() {
  if (playerInput) playerInput->SetDirection({0, 0});
  if (weaponsPool) weaponsPool->CreatePool();
  if (giftBoxesPool) giftBoxesPool->CreatePool();
  if (mergeController) mergeController->OnAwake();
  if (playerOfflineCoins) playerOfflineCoins->Init();
  if (sceneFaderUI) sceneFaderUI->Disappear();
}

void MergeSystem::OnDestroy() {
  if (weaponsPool) weaponsPool->OnSceneDestroy();
  if (giftBoxesPool) giftBoxesPool->OnSceneDestroy();
}

}  // namespace ow::game
