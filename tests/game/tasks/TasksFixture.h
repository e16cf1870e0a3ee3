#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/PreferencesStore.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/DateTimeUtils.h"
#include "game/core/profile/PlayerData.h"
#include "game/tasks/TaskManager.h"
#include "tests/support/EngineTest.h"

namespace ow::game::test {

// A save store, a date held still, a profile on a chosen level and the context's task
// manager over a table given as text (ids 1 to 7 unless a test gives another).
class TasksFixture : public ow::test::EngineTest {
 protected:
  static constexpr const char* SEVEN =
      "id;type;count\r\n1;play_games;3\r\n2;win_games;2\r\n3;win_streak;3\r\n4;gain_coins;300\r\n"
      "5;spend_coins;2\r\n6;perform_upgrade;1\r\n7;gain_power;100\r\n";
  static constexpr std::int64_t DAY = 86400;

  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
  void SetUp() override {
    SetDate(DateTimeUtils::MakeUTC(2027, 1, 3, 12, 0, 0));
    EngineTest::SetUp();
  }
  // The manager after a start on `level` with `table`; `connect` also makes it hear the
  // profile's reports.
  TaskManager& Tasks(int level, std::string_view table = SEVEN, bool connect = false) {
    PlayerData& profile = DataAssets::Get<PlayerData>();
    profile.CurrentWin = level;
    TaskManager& tasks = DataAssets::Get<TaskManager>();
    tasks.playerData = &profile;
    if (connect) tasks.Connect();
    tasks.LoadTasks(table);
    tasks.LoadActiveTasks();
    return tasks;
  }
  static std::string Ids(const TaskManager& tasks) {
    std::string ids;
    for (const ActiveTask& slot : tasks.GetActiveTasks())
      ids += (ids.empty() ? "" : " ") + std::to_string(slot.task->taskId);
    return ids;
  }
  static std::int64_t NowSeconds() { return DateTimeUtils::CurrentTimeInMillisUTC() / 1000; }
  void MoveDate(std::int64_t seconds) {
    current += std::chrono::seconds(seconds);
    SetDate(current);
  }
  static std::string Committed(std::string_view key) {
    return PreferencesStore::Instance().ValueText(key, true).value_or("");
  }

  WallClock::Date current = DateTimeUtils::MakeUTC(2027, 1, 3, 12, 0, 0);
};

}  // namespace ow::game::test
