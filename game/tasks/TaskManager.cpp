/*
 * Owns the task catalogue and the active set, whose slots point into that catalogue. Profile
 * reports arrive in OnEvent, go to the matching slots and are written to the preferences store.
 * LoadActiveTasks and ClaimReward save first and then run Refresh, which rebuilds the set from the
 * store and issues the next one when it is due. _isDirty marks changes not yet written, and
 * _flushOnSave decides whether a write is also committed.
 */
#include "game/tasks/TaskManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/context/DataAssets.h"
#include "game/context/TextKeys.h"
#include "game/core/events/ScriptableEvents.h"
#include "game/core/profile/DateTimeUtils.h"
#include "game/core/profile/PlayerData.h"
#include "game/meta/CSVTable.h"
#include "game/meta/ParsingUtils.h"
#include "game/tasks/TaskActionsCount.h"
#include "game/tasks/TaskGainPower.h"
#include "game/tasks/TaskWinStreak.h"

namespace ow::game {
namespace {

constexpr std::size_t MAX_TABLE_BYTES = std::size_t{1} << 20;

// Slots are stored by position, not by task id: slot 1 with "_p" gives a key ending in "_1_p".
std::string SlotKey(int slot, const char* suffix) {
  return std::string(TextKeys::PREFS_ACTIVE_TASK) + "_" + std::to_string(slot) + suffix;
}

// Every kind made here must derive from TaskActionsCount, because LoadTasks casts the result to it
// without a check.
std::unique_ptr<Task> MakeTask(TaskActionType type) {
  if (type == TaskActionType::WinStreak) {
    auto task = std::make_unique<TaskWinStreak>();
    task->helperType = TaskHelperType::LoseGame;
    return task;
  }
  if (type == TaskActionType::GainPower) return std::make_unique<TaskGainPower>();
  return std::make_unique<TaskActionsCount>();
}

PreferencesStore& Store() { return PreferencesStore::Instance(); }

}  // namespace

PlayerData& TaskManager::Profile() const { return playerData ? *playerData : DataAssets::Get<PlayerData>(); }

// Whole seconds, the unit of refreshTasksTimer; the milliseconds are dropped.
std::int64_t TaskManager::NowSeconds() { return DateTimeUtils::CurrentTimeInMillisUTC() / 1000; }

void TaskManager::LoadTasks() {
  std::string text;
  if (TextFile::Load(Application::AssetsPath() + "/" + sourceFile, MAX_TABLE_BYTES, text) != TextFile::Result::Read)
    Log::Error("Tasks: " + sourceFile + " cannot be read; there are no daily tasks");
  // Runs after a failed read as well, so an earlier catalogue does not stay in use.
  LoadTasks(text);
}

void TaskManager::LoadTasks(std::string_view tableText) {
  _tasksDb.clear();
  // The slots hold plain pointers to tasks the catalogue owns, so they must go when it is cleared.
  activeTasks.clear();
  for (const auto& [key, row] : CSVTable(tableText).GetAll()) {
    int id = 0;
    int count = 0;
    TaskActionType type = TaskActionType::CollectOrbs;
    ParsingUtils::ReadInt(row, "id", id);
    ParsingUtils::ReadInt(row, "count", count);
    ParsingUtils::ReadEnum(row, "type", type);
    std::unique_ptr<Task> task = MakeTask(type);
    task->taskId = id;
    task->actionType = type;
    static_cast<TaskActionsCount&>(*task).SetTargetCount(count);
    // If two rows give the same id, the one visited later replaces the earlier.
    _tasksDb[id] = std::move(task);
  }
}

void TaskManager::Connect() {
  // A second call would otherwise reload the catalogue, emptying the active set, and subscribe
  // again.
  if (_connected) return;
  _connected = true;
  LoadTasks();
  for (const char* name :
       {PlayerData::REPORT_LEVEL_STARTED, PlayerData::REPORT_LEVEL_WON, PlayerData::REPORT_LEVEL_LOST,
        PlayerData::REPORT_COINS_GAINED, PlayerData::REPORT_COINS_SPENT, PlayerData::REPORT_SKILL_UPGRADED})
    ScriptableEvents::Get(name).Subscribe(this);
}

// The pointer belongs to the catalogue and is valid until the next LoadTasks.
const Task* TaskManager::FindTask(int id) const {
  auto it = _tasksDb.find(id);
  return it == _tasksDb.end() ? nullptr : it->second.get();
}

bool TaskManager::TasksAvailableByPlayerProgress() const { return Profile().CurrentWin >= minWin; }

std::int64_t TaskManager::GetTimer() const { return std::max<std::int64_t>(0, refreshTasksTimer - NowSeconds()); }

bool TaskManager::HasReward() const {
  return std::any_of(activeTasks.begin(), activeTasks.end(), [](const ActiveTask& slot) {
    return slot.task && slot.task->IsComplete() && !slot.rewardClaimed;
  });
}

int TaskManager::RewardOf(int taskIndex) const {
  if (taskIndex < 0 || static_cast<size_t>(taskIndex) >= taskRewards.size()) return 0;
  return taskRewards[static_cast<size_t>(taskIndex)];
}

// The slot keeps its own copy of the progress text, so this must follow each change to the task's
// count.
void TaskManager::RefreshSlot(ActiveTask& slot) { slot.progress = slot.task ? slot.task->GetProgressString() : ""; }

// Fills the set with consecutive ids from startId, or from 1 if startId is not in the catalogue.
// With six tasks in sets of three, the set after 4 to 6 asks for 7 and so starts at 1 again. It
// clears _isDirty, so callers must save pending changes first.
void TaskManager::BuildSet(int startId) {
  activeTasks.clear();
  _isDirty = false;
  if (!_tasksDb.contains(startId)) startId = 1;
  for (int i = 0; i < tasksCountPerDay; ++i) {
    const int id = startId + i;
    auto it = _tasksDb.find(id);
    if (it == _tasksDb.end()) {
      Log::Error(MISSING_TASK, id);
      // The set becomes shorter, and later tasks move up a slot and take that slot's reward.
      continue;
    }
    ActiveTask slot;
    slot.task = it->second.get();
    RefreshSlot(slot);
    activeTasks.push_back(std::move(slot));
  }
}

void TaskManager::LoadSlotStates() {
  const PreferencesStore& store = Store();
  for (size_t i = 0; i < activeTasks.size(); ++i) {
    ActiveTask& slot = activeTasks[i];
    const int index = static_cast<int>(i);
    // With nothing stored the text is empty, which leaves the count in memory unchanged.
    slot.task->LoadProgress(store.GetString(SlotKey(index, "_p"), ""));
    slot.rewardClaimed = store.GetInt(SlotKey(index, "_r"), 0) == 1;
    RefreshSlot(slot);
  }
}

void TaskManager::LoadActiveTasks() {
  // What was reported since the last save is stored first: the refresh reads the set back.
  SaveActiveTasks();
  if (!TasksAvailableByPlayerProgress()) {
    activeTasks.clear();
    return;
  }
  Refresh();
}

// Restores the stored set and keeps it while its time runs or a reward waits. Otherwise it issues
// the following set, or the first one when no valid refresh time is stored.
void TaskManager::Refresh() {
  PreferencesStore& store = Store();
  const std::string stored = store.GetString(TextKeys::PREFS_TASKS_REFRESH_TIME, "");
  std::int64_t moment = 0;
  auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), moment);
  // Empty text, trailing characters, overflow, zero and negative numbers all count as no stored
  // time.
  const bool known = !stored.empty() && ec == std::errc() && end == stored.data() + stored.size() && moment > 0;
  if (known) {
    refreshTasksTimer = moment;
    // Only the first slot's id is needed, since the other ids follow from it.
    BuildSet(store.GetInt(SlotKey(0, "_id"), 0));
    LoadSlotStates();
    // HasReward is meaningful only now that LoadSlotStates has restored the counts and claimed
    // flags.
    if (GetTimer() > 0 || HasReward()) return;
    const int next = activeTasks.empty() || !activeTasks.back().task ? 1 : activeTasks.back().task->taskId + 1;
    BuildSet(next);
    // Counted from the old moment, not from now, so the refresh keeps its time of day: 1000000
    // with 24 hours becomes 1086400. After a long absence the result may already be past, and the
    // next Refresh can then move on by another set.
    refreshTasksTimer = moment + std::int64_t{refreshTasksHours} * 3600;
  } else {
    BuildSet(1);
    refreshTasksTimer = NowSeconds() + std::int64_t{refreshTasksHours} * 3600;
  }
  // A new set starts from nothing, even with tasks that were counted in an earlier set of
  // this run, and it is stored at once, so a restart never brings back the set before it.
  for (ActiveTask& slot : activeTasks) {
    // "0" and not empty text, which would keep the old count.
    slot.task->LoadProgress("0");
    RefreshSlot(slot);
  }
  store.SetString(TextKeys::PREFS_TASKS_REFRESH_TIME, std::to_string(refreshTasksTimer));
  // BuildSet cleared the flag, and without it SaveActiveTasks would return without writing the new
  // set.
  _isDirty = true;
  SaveActiveTasks();
  // Commits the set and its time even if _flushOnSave is off.
  store.Flush();
}

void TaskManager::OnTaskEvent(TaskActionType taskActionType, int intParam) {
  _isDirty = true;
  bool finished = false;
  for (size_t i = 0; i < activeTasks.size(); ++i) {
    ActiveTask& slot = activeTasks[i];
    // A complete task takes no more reports, so its completion is logged once and its count stays
    // as it was.
    if (!slot.task || slot.task->actionType != taskActionType || slot.task->IsComplete()) continue;
    slot.task->OnTaskEvent(intParam);
    RefreshSlot(slot);
    if (slot.task->IsComplete()) {
      Log::Info(TASK_COMPLETE, i);
      finished = true;
    }
  }
  // Finishing a task is saved at once; other progress waits for the next SaveActiveTasks.
  if (finished) SaveActiveTasks();
}

void TaskManager::OnHelperEvent(TaskHelperType taskHelperType) {
  for (ActiveTask& slot : activeTasks) {
    // A complete task is passed over, so a lost level cannot undo a finished win streak before its
    // reward is claimed.
    if (!slot.task || slot.task->helperType != taskHelperType || slot.task->IsComplete()) continue;
    slot.task->OnHelperEvent();
    RefreshSlot(slot);
    _isDirty = true;
  }
}

// Pays only for a complete, unclaimed slot, so a second call for the same slot adds nothing.
void TaskManager::ClaimReward(int taskIndex) {
  if (taskIndex < 0 || static_cast<size_t>(taskIndex) >= activeTasks.size()) return;
  ActiveTask& slot = activeTasks[static_cast<size_t>(taskIndex)];
  if (!slot.task || !slot.task->IsComplete() || slot.rewardClaimed) return;
  // The sum is made in 64 bits: 2147483600 coins and a reward of 100 end at 2147483647 instead of
  // overflowing.
  const int reward = RewardOf(taskIndex);
  PlayerData& profile = Profile();
  // Held at the int maximum, as every balance is.
  profile.Coins =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{profile.Coins} + reward, std::numeric_limits<int>::max()));
  profile.NotifyListeners(PlayerData::DataType::Cash, reward);
  profile.SaveCoins(false);
  // Set before the save, so the claimed flag is stored along with the coins.
  slot.rewardClaimed = true;
  _isDirty = true;
  // The coins and the claim in one commit.
  SaveActiveTasks();
  // May bring the next set if this was the last waiting reward and the time has passed. It
  // rebuilds activeTasks either way, so slot must not be used after it.
  if (TasksAvailableByPlayerProgress()) Refresh();
}

void TaskManager::SaveActiveTasks() {
  if (!_isDirty) return;
  _isDirty = false;
  PreferencesStore& store = Store();
  // Only the current slots are written; an empty set leaves the stored keys as they are.
  for (size_t i = 0; i < activeTasks.size(); ++i) {
    const ActiveTask& slot = activeTasks[i];
    const int index = static_cast<int>(i);
    store.SetInt(SlotKey(index, "_id"), slot.task ? slot.task->taskId : 0);
    store.SetString(SlotKey(index, "_p"), slot.task ? slot.task->SaveProgress() : "");
    store.SetInt(SlotKey(index, "_r"), slot.rewardClaimed ? 1 : 0);
  }
  if (_flushOnSave) store.Flush();
}

void TaskManager::OnEvent(ScriptableEvent& e) {
  // Must be turned on again at the end, or later saves outside a report would write without
  // committing.
  _flushOnSave = false;
  if (e.name == PlayerData::REPORT_LEVEL_STARTED) {
    OnTaskEvent(TaskActionType::PlayGames, 1);
  } else if (e.name == PlayerData::REPORT_LEVEL_WON) {
    // One win counts for two kinds of task, the total of wins and the streak.
    OnTaskEvent(TaskActionType::LevelWin, 1);
    OnTaskEvent(TaskActionType::WinStreak, 1);
  } else if (e.name == PlayerData::REPORT_LEVEL_LOST) {
    OnHelperEvent(TaskHelperType::LoseGame);
  } else if (e.name == PlayerData::REPORT_COINS_GAINED) {
    OnTaskEvent(TaskActionType::GainCoins, e.IntParameter);
  } else if (e.name == PlayerData::REPORT_COINS_SPENT) {
    // A purchase is one spending, however many coins it takes.
    OnTaskEvent(TaskActionType::SpendCoins, 1);
  } else if (e.name == PlayerData::REPORT_SKILL_UPGRADED) {
    OnTaskEvent(TaskActionType::PerformUpgrade, 1);
  }
  // Written now and committed by the profile's save that follows its report.
  SaveActiveTasks();
  _flushOnSave = true;
}

}  // namespace ow::game
