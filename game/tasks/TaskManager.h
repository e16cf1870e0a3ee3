#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/events/ScriptableEvent.h"
#include "game/tasks/ActiveTask.h"
#include "game/tasks/Task.h"

namespace ow::game {

class PlayerData;

// The daily tasks: the catalogue read from the task table and the active set of
// `tasksCountPerDay` consecutive ids, offered from level `minWin` on. A set stays until
// its refresh moment (`refreshTasksHours` after it was issued) has passed and no finished
// task waits for its reward; the next set goes on with the following ids and wraps to 1.
// Each slot pays `taskRewards` by its place. The set, its progress and the claimed flags
// are stored under "active_task_<i>_id", "_p", "_r" and "tasks_refresh_time".
//
// It hears the profile's reports (a level started, won or lost, coins gained or spent, a
// skill bought) once Connect has run. Progress reported by the profile is written with
// the profile's change and committed by the profile's own save that follows; a new set
// and a claim are committed at once.
class TaskManager final : public ScriptableEvent::IListener {
 public:
  static constexpr const char* SOURCE_FILE = "tables/daily_tasks.csv";
  static constexpr const char* MISSING_TASK = "Can't find task with id {0}!";
  static constexpr const char* TASK_COMPLETE = "Task {0} Complete!";

  // Under the assets folder; LoadTasks(text) reads a table given as text.
  std::string sourceFile = SOURCE_FILE;
  int currentDay = 0;
  int minWin = 3;
  PlayerData* playerData = nullptr;  // null: the shared profile
  int tasksCountPerDay = 3;
  std::vector<int> taskRewards{100, 150, 200};
  int refreshTasksHours = 24;
  std::vector<ActiveTask> activeTasks;
  // The next refresh, in seconds on DateTimeUtils::CurrentTimeInMillisUTC's clock.
  std::int64_t refreshTasksTimer = 0;

  // The catalogue from `sourceFile`; a missing file is one error line and no tasks.
  void LoadTasks();
  void LoadTasks(std::string_view tableText);
  // Loads the catalogue and starts hearing the profile, once per manager.
  void Connect();
  bool IsConnected() const { return _connected; }

  // The refresh, from level `minWin` on; below it the set is empty.
  void LoadActiveTasks();
  bool TasksAvailableByPlayerProgress() const;
  const std::vector<ActiveTask>& GetActiveTasks() const { return activeTasks; }
  int GetCurrentDay() const { return currentDay; }
  // Seconds until the next refresh, 0 once it has passed.
  std::int64_t GetTimer() const;
  bool HasReward() const;
  // The slot's reward, once its task is complete and not yet paid; then the refresh.
  void ClaimReward(int taskIndex);
  // The reward slot `taskIndex` pays (0 past the table).
  int RewardOf(int taskIndex) const;

  void OnTaskEvent(TaskActionType taskActionType, int intParam);
  void OnHelperEvent(TaskHelperType taskHelperType);
  void OnBalloonCollect() { OnTaskEvent(TaskActionType::CollectBalloons, 1); }
  void OnTreeDestroy() { OnTaskEvent(TaskActionType::DestroyTrees, 1); }
  // Stores the set when it has changes not yet stored.
  void SaveActiveTasks();

  const Task* FindTask(int id) const;
  size_t CatalogueSize() const { return _tasksDb.size(); }

  void OnEvent(ScriptableEvent& e) override;

 private:
  PlayerData& Profile() const;
  void BuildSet(int startId);
  void LoadSlotStates();
  void RefreshSlot(ActiveTask& slot);
  void Refresh();
  static std::int64_t NowSeconds();

  std::map<int, std::unique_ptr<Task>> _tasksDb;
  bool _isDirty = false;
  // Off while the profile reports: its own save commits what was written.
  bool _flushOnSave = true;
  bool _connected = false;
};

}  // namespace ow::game
