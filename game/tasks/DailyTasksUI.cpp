/*
 * Shows the manager's active set as rows, counts down to the next set and passes claims on. Show
 * loads the set before drawing it; Update redraws the timer and, when it reaches zero, loads the
 * next set. A claim goes through the manager and then redraws every row. _shownTimer ties these
 * together: it holds the seconds last drawn, which spares needless text updates and lets Update
 * notice the step to zero.
 */
#include "game/tasks/DailyTasksUI.h"

#include <cassert>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/feedback/CoinsEffect.h"
#include "game/localization/LocalizationManager.h"
#include "game/tasks/TaskManager.h"
#include "game/tasks/TaskUI.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/ScreenNavigator.h"

namespace ow::game {
namespace {

constexpr const char* NEXT_TASKS_KEY = "tasks_next_in";  // {0}: hh:mm:ss
constexpr const char* LOCKED_KEY = "tasks_locked";       // {0}: the level
constexpr int COINS_FLOWN = 8;

}  // namespace

TaskManager& DailyTasksUI::Tasks() const {
  assert(taskManager && "the screen's builder hands it the task manager");
  return *taskManager;
}

// Negative input counts as zero. 93784 seconds give 26 hours, 3 minutes and 4 seconds, so
// "26:03:04".
std::string DailyTasksUI::TimerText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>((seconds % 3600) / 60), static_cast<long long>(seconds % 60));
  return text;
}

void DailyTasksUI::OnEnable() { Profile().AddListener(*this); }

void DailyTasksUI::OnDisable() { Profile().RemoveListener(*this); }

void DailyTasksUI::OnPlayerDataChanged(PlayerData& /*data*/, PlayerData::DataType /*dataType*/, int /*amount*/) {}

void DailyTasksUI::Show() {
  SingleScreen::Show();
  if (playerDataUI) playerDataUI->ShowCurrencies();
  Tasks().LoadActiveTasks();
  UpdateRows();
}

void DailyTasksUI::UpdateRows() {
  TaskManager& tasks = Tasks();
  const bool open = tasks.TasksAvailableByPlayerProgress();
  if (tasksObject) tasksObject->SetActive(open);
  if (lockedLabel) {
    if (lockedObject) lockedObject->SetActive(!open);
    LocalizationManager::UpdateArabic(lockedLabel);
    lockedLabel->SetText(Format(LocalizationManager::GetText(LOCKED_KEY), tasks.minWin));
  }
  const auto& set = tasks.GetActiveTasks();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i]) continue;
    // A null slot goes to the row when the tasks are locked or the set is shorter than the rows,
    // so no row keeps an old task.
    const ActiveTask* slot = open && i < set.size() ? &set[i] : nullptr;
    rows[i]->InitWithTask(slot, tasks.RewardOf(static_cast<int>(i)));
  }
  // GetTimer is never below 0, so -1 cannot match it and the label is written again.
  _shownTimer = -1;
  ShowTimer();
}

void DailyTasksUI::ShowTimer() {
  const std::int64_t left = Tasks().GetTimer();
  if (left == _shownTimer) return;
  _shownTimer = left;
  if (timerLabel) {
    LocalizationManager::UpdateArabic(timerLabel);
    timerLabel->SetText(Format(LocalizationManager::GetText(NEXT_TASKS_KEY), TimerText(left)));
  }
}

void DailyTasksUI::Update(float /*dt*/) {
  // Read before ShowTimer overwrites it. A timer that was already 0, or not yet drawn (-1), fails
  // the test below.
  const std::int64_t before = _shownTimer;
  ShowTimer();
  // The moment came while the screen was open: the next set, unless a reward still waits
  // (only once, so a set left overdue by a long absence is not replaced every second).
  if (before > 0 && _shownTimer == 0 && Tasks().TasksAvailableByPlayerProgress()) {
    Tasks().LoadActiveTasks();
    UpdateRows();
  }
}

void DailyTasksUI::OnClaimClick(int taskIndex) {
  TaskManager& tasks = Tasks();
  const auto& set = tasks.GetActiveTasks();
  // The same conditions as in ClaimReward, checked here too so that no coins fly for a claim that
  // pays nothing.
  if (taskIndex < 0 || static_cast<size_t>(taskIndex) >= set.size()) return;
  const ActiveTask& slot = set[static_cast<size_t>(taskIndex)];
  if (!slot.task || !slot.task->IsComplete() || slot.rewardClaimed) return;
  // Taken before the claim, which may rebuild the active set: after ClaimReward the slot reference
  // may dangle and the index may mean another task.
  const int reward = tasks.RewardOf(taskIndex);
  TaskUI* row = static_cast<size_t>(taskIndex) < rows.size() ? rows[static_cast<size_t>(taskIndex)] : nullptr;
  tasks.ClaimReward(taskIndex);
  if (coinsEffect && playerDataUI && playerDataUI->GetCoinIcon() && row && reward > 0)
    coinsEffect->ShowEffect(row->GetTransform().Position(), playerDataUI->GetCoinIcon()->Position(), COINS_FLOWN);
  UpdateRows();
}

void DailyTasksUI::OnCloseButtonClick() {
  if (messages) messages->OnSingleScreenBackButtonClick();
}

}  // namespace ow::game
