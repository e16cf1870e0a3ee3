/*
 * Matches the mark to TaskManager::HasReward, calling SetActive only on a change because this runs
 * on every Update.
 */
#include "game/tasks/TaskRewardMark.h"

#include "engine/core/GameObject.h"
#include "game/tasks/TaskManager.h"

namespace ow::game {

void TaskRewardMark::Refresh() {
  GameObject* shown = mark.Get();
  if (!shown || !taskManager) return;
  const bool waits = taskManager->HasReward();
  if (shown->ActiveSelf() != waits) shown->SetActive(waits);
}

}  // namespace ow::game
