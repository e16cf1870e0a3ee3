/*
 * Draws one daily task as a row. InitWithTask stores the task and reward, then UpdateState redraws
 * labels, bar and claim state from them. The row keeps a bare pointer to the task, so the task
 * must outlive its use here. _shownShare holds the share last drawn and decides whether the bar
 * stays, jumps or runs.
 */
#include "game/tasks/TaskUI.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"
#include "game/meta/ParsingUtils.h"
#include "game/tasks/ActiveTask.h"
#include "game/tasks/TaskActionsCount.h"

namespace ow::game {
namespace {

constexpr const char* REWARD_FORMAT = "{0}<sprite name=\"coin_o\">";

void SetActive(Transform* t, bool value) {
  if (t) t->GetGameObject().SetActive(value);
}

}  // namespace

std::string TaskUI::TaskText(const Task& task) {
  // A task of another kind counts as 0 and so takes the key without "_one".
  const auto* counting = dynamic_cast<const TaskActionsCount*>(&task);
  const int count = counting ? counting->GetTargetCount() : 0;
  const std::string name = ParsingUtils::WriteEnum(task.actionType).value_or("");
  // One of a thing reads differently in most languages ("Win a level").
  const std::string key = "task_" + name + (count == 1 ? "_one" : "");
  return Format(LocalizationManager::GetText(key), count);
}

void TaskUI::OnEnable() {
  // Measured only while no width is stored, so enabling again does not take a shortened bar for
  // the full one.
  if (fillImage && _maxWidth <= 0) _maxWidth = fillImage->SizeDelta().x;
  // -1 means nothing is shown yet: the next UpdateState sets the bar without animation, which also
  // completes a run that OnDisable cut short.
  _shownShare = -1;
  UpdateState();
}

void TaskUI::OnDisable() { _tweener.Kill(); }

void TaskUI::InitWithTask(const ActiveTask* value, int reward) {
  activeTask = value;
  _reward = reward;
  _shownShare = -1;
  UpdateState();
}

void TaskUI::SetFill(float share, bool animate) {
  if (!fillImage) return;
  // A run still going would keep writing its own width over the new one.
  _tweener.Kill();
  const float clamped = std::clamp(share, 0.0f, 1.0f);
  // With a full width of 200, a share of 0.75 gives 150.
  const float target = _maxWidth * clamped;
  // The fill's round ends make a dot of any progress; none is no dot.
  fillImage->GetGameObject().SetActive(clamped > 0);
  RectTransform* fill = fillImage;
  if (!animate) {
    fill->SetSizeDelta({target, fill->SizeDelta().y});
    return;
  }
  _tweener = Tween::To([fill] { return fill->SizeDelta().x; },
                       [fill](float width) {
                         fill->SetSizeDelta({width, fill->SizeDelta().y});
                       },
                       target, FILL_SECONDS)
                 .SetTarget(this);
}

void TaskUI::UpdateState() {
  const Task* task = activeTask ? activeTask->task : nullptr;
  GetGameObject().SetActive(task != nullptr);
  if (!task) return;
  if (taskInfoLabel) {
    LocalizationManager::UpdateArabic(taskInfoLabel);
    taskInfoLabel->SetText(TaskText(*task));
  }
  if (taskProgressLabel) taskProgressLabel->SetText(activeTask->progress);
  if (rewardLabel) rewardLabel->SetText(Format(REWARD_FORMAT, _reward));
  const float share = std::min(1.0f, task->GetProgress());
  if (share != _shownShare) {
    // Only growth from a drawn share runs: 0.25 to 0.5 animates, while -1 to 0.5 and 0.5 to 0
    // jump.
    SetFill(share, _shownShare >= 0 && share > _shownShare);
    _shownShare = share;
  }
  const bool complete = task->IsComplete();
  const bool claimed = activeTask->rewardClaimed;
  if (claimButton) claimButton->SetActive(complete && !claimed);
  SetActive(rewardObject, !claimed);
  SetActive(checkerBack, claimed);
  SetActive(check, claimed);
}

}  // namespace ow::game
