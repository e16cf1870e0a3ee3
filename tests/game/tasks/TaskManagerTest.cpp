/*
 * Follows daily tasks from the table to the stored set: how a set of three slots is chosen,
 * counted, paid and replaced. Tasks() from the fixture gives the profile a level, loads a table
 * and then the active set, while MoveDate() carries the held clock past the refresh moment. Events
 * go in through OnTaskEvent() and OnHelperEvent(), or from the profile once the manager is
 * connected. Results are read from the slots and from the store, where Committed() tells flushed
 * values from those merely written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/tasks/TaskActionsCount.h"
#include "game/tasks/TaskGainPower.h"
#include "game/tasks/TaskWinStreak.h"
#include "tests/game/tasks/TasksFixture.h"

namespace ow::game {
namespace {

using TaskManagerTest = test::TasksFixture;

TEST_F(TaskManagerTest, TheFirstSetComesAtLevelThreeAndIsStoredAtOnce) {
  TaskManager& tasks = Tasks(3);
  EXPECT_EQ(Ids(tasks), "1 2 3");
  // Exact equality works because the date is held still; the first moment lies a full day after
  // the start.
  EXPECT_EQ(tasks.refreshTasksTimer, NowSeconds() + DAY);
  EXPECT_EQ(tasks.GetTimer(), DAY);
  EXPECT_EQ(Committed("tasks_refresh_time"), std::to_string(NowSeconds() + DAY));
  EXPECT_EQ(Committed("active_task_0_id"), "1");
  EXPECT_EQ(Committed("active_task_2_id"), "3");
  EXPECT_EQ(Committed("active_task_1_p"), "0");
  EXPECT_EQ(tasks.GetActiveTasks()[0].progress, "0/3");
}

TEST_F(TaskManagerTest, BelowLevelThreeThereIsNoSet) {
  TaskManager& tasks = Tasks(2);
  EXPECT_TRUE(tasks.GetActiveTasks().empty());
  // With no set there is no refresh moment either, and GetTimer() answers 0 instead of failing.
  EXPECT_FALSE(PreferencesStore::Instance().HasKey("tasks_refresh_time"));
  EXPECT_EQ(tasks.GetTimer(), 0);
}

TEST_F(TaskManagerTest, SetsFollowTheIdsAndWrapToTheFirst) {
  TaskManager& tasks = Tasks(3);
  // Each set starts after the last id of the one before. After 4 5 6 only 7 exists, so 8 and 9 are
  // logged and the slots left out; the next set starts again at 1.
  const std::vector<std::string> sets{"4 5 6", "7", "1 2 3", "4 5 6"};
  for (const std::string& set : sets) {
    // A move of exactly one day lands on the refresh moment itself, so a moment equal to now
    // already counts as passed.
    MoveDate(DAY);
    tasks.LoadActiveTasks();
    EXPECT_EQ(Ids(tasks), set);
  }
  EXPECT_TRUE(Logs().Contains("Can't find task with id 8!"));
  EXPECT_TRUE(Logs().Contains("Can't find task with id 9!"));
  // Each new moment is a day after the one before, not after now.
  EXPECT_EQ(tasks.GetTimer(), DAY);
}

TEST_F(TaskManagerTest, ASetComesBackAfterARestartAsItWasLeft) {
  TaskManager& first = Tasks(3);
  MoveDate(DAY);
  first.LoadActiveTasks();
  first.OnTaskEvent(TaskActionType::GainCoins, 120);
  // A report writes its progress without committing it, so the set is saved before the restart.
  first.SaveActiveTasks();
  Restart();
  TaskManager& tasks = Tasks(3);
  EXPECT_EQ(Ids(tasks), "4 5 6");
  EXPECT_EQ(tasks.GetActiveTasks()[0].progress, "120/300");
  EXPECT_EQ(tasks.GetTimer(), DAY);
}

TEST_F(TaskManagerTest, CountsAsEachKindOfTaskDoes) {
  struct Case {
    const char* what;
    std::unique_ptr<TaskActionsCount> task;
    int target;
    std::vector<int> reports;
    bool lose;  // a lost level after the reports
    const char* progress;
  };
  // Plain counts stop at the target, so a report of 5 gives 3/3, while power keeps the best value
  // even above it: 120/100. A lost level clears an unfinished streak but not a finished one.
  Case cases[] = {
      {"three reports of one", std::make_unique<TaskActionsCount>(), 3, {1, 1, 1}, false, "3/3"},
      {"more after the target", std::make_unique<TaskActionsCount>(), 3, {1, 1, 1, 1, 1}, false, "3/3"},
      {"one report past the target", std::make_unique<TaskActionsCount>(), 3, {5}, false, "3/3"},
      {"the best power, past the target", std::make_unique<TaskGainPower>(), 100, {120}, false, "120/100"},
      {"a lower power later", std::make_unique<TaskGainPower>(), 100, {120, 80}, false, "120/100"},
      {"a streak broken", std::make_unique<TaskWinStreak>(), 3, {1, 1}, true, "0/3"},
      {"a finished streak kept", std::make_unique<TaskWinStreak>(), 3, {1, 1, 1}, true, "3/3"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.task->SetTargetCount(c.target);
    // Through the manager, which stops reporting to a finished task.
    TaskManager tasks;
    // The slot holds a plain pointer. The case owns the task and outlives this manager, which is
    // local to the loop body.
    tasks.activeTasks.push_back({c.task.get(), "", false});
    c.task->actionType = TaskActionType::PlayGames;
    // The helper event resets only tasks that name it, so the streak listens for a lost game and
    // the other kinds for nothing.
    c.task->helperType = dynamic_cast<TaskWinStreak*>(c.task.get()) ? TaskHelperType::LoseGame : TaskHelperType::None;
    for (int report : c.reports) tasks.OnTaskEvent(TaskActionType::PlayGames, report);
    if (c.lose) tasks.OnHelperEvent(TaskHelperType::LoseGame);
    EXPECT_EQ(c.task->GetProgressString(), c.progress);
    // The slot carries its own progress text, which the manager must keep in step with the task.
    EXPECT_EQ(tasks.GetActiveTasks()[0].progress, c.progress);
  }
}

TEST_F(TaskManagerTest, APassedRefreshWaitsForTheRewardAndTheClaimReplacesTheSet) {
  TaskManager& tasks = Tasks(3);
  PlayerData& profile = DataAssets::Get<PlayerData>();
  profile.Coins = 40;
  // Task 1 asks for three games, so the third report completes slot 0.
  for (int i = 0; i < 3; ++i) tasks.OnTaskEvent(TaskActionType::PlayGames, 1);
  EXPECT_TRUE(Logs().Contains("Task 0 Complete!"));
  EXPECT_TRUE(tasks.HasReward());
  // A minute past the refresh, yet the unclaimed reward holds the old set, and the timer stops at
  // 0 instead of going to -60.
  MoveDate(DAY + 60);
  tasks.LoadActiveTasks();
  EXPECT_EQ(Ids(tasks), "1 2 3");
  EXPECT_EQ(tasks.GetTimer(), 0);

  // Slot 0 pays 100, which takes 40 to 140. No other reward is waiting and the moment has passed,
  // so the same call brings the next set and commits everything.
  tasks.ClaimReward(0);
  EXPECT_EQ(profile.Coins, 140);
  EXPECT_EQ(Ids(tasks), "4 5 6");
  EXPECT_FALSE(tasks.HasReward());
  EXPECT_EQ(Committed("coins"), "140");
  EXPECT_EQ(Committed("active_task_0_id"), "4");
  EXPECT_EQ(Committed("active_task_0_r"), "0");
}

TEST_F(TaskManagerTest, ASlotPaysByItsPlaceWhicheverTaskSitsThere) {
  // The middle slot holds a different task type in each table, and the first table finishes all
  // three slots with one report; slot 1 still pays 150 both times.
  const char* tables[] = {"id;type;count\r\n1;win_games;1\r\n2;win_games;1\r\n3;win_games;1\r\n",
                          "id;type;count\r\n1;gain_coins;500\r\n2;play_games;1\r\n3;spend_coins;9\r\n"};
  for (const char* table : tables) {
    SCOPED_TRACE(table);
    TaskManager& tasks = Tasks(3, table);
    PlayerData& profile = DataAssets::Get<PlayerData>();
    profile.Coins = 0;
    tasks.ClaimReward(1);  // not finished yet: nothing
    EXPECT_EQ(profile.Coins, 0);
    tasks.OnTaskEvent(tasks.GetActiveTasks()[1].task->actionType, 1);
    tasks.ClaimReward(1);
    tasks.ClaimReward(1);  // paid once
    tasks.ClaimReward(7);  // no such slot
    EXPECT_EQ(profile.Coins, 150);
    EXPECT_TRUE(tasks.GetActiveTasks()[1].rewardClaimed);
    EXPECT_EQ(Committed("active_task_1_r"), "1");
    // The second table runs in the same engine, so the stored set and its claimed flag are wiped
    // first; otherwise it would start with slot 1 already paid.
    PreferencesStore::Instance().DeleteAll();
    PreferencesStore::Instance().Flush();
  }
}

TEST_F(TaskManagerTest, StoredProgressThatDoesNotParseStartsAgainAtZero) {
  PreferencesStore& store = PreferencesStore::Instance();
  // The stored moment is still an hour ahead, so the stored set is taken up again and not
  // replaced. All keys must be written before Tasks() loads them.
  store.SetString("tasks_refresh_time", std::to_string(NowSeconds() + 3600));
  store.SetInt("active_task_0_id", 4);
  // Text that is only partly a number is dropped as a whole: progress is 0, not 12.
  store.SetString("active_task_0_p", "12x");
  store.SetString("active_task_1_p", "1");
  store.SetInt("active_task_1_r", 1);
  TaskManager& tasks = Tasks(3);
  EXPECT_EQ(Ids(tasks), "4 5 6");
  EXPECT_TRUE(Logs().Contains("Can't parse 12x to int value!"));
  EXPECT_EQ(tasks.GetActiveTasks()[0].progress, "0/300");
  EXPECT_EQ(tasks.GetActiveTasks()[1].progress, "1/2");
  EXPECT_TRUE(tasks.GetActiveTasks()[1].rewardClaimed);
  EXPECT_EQ(tasks.GetTimer(), 3600);
}

TEST_F(TaskManagerTest, ASetThatComesBackStartsFromNothing) {
  // Three tasks only: the next set is the same three, counted before in this run.
  TaskManager& tasks = Tasks(3, "id;type;count\r\n1;play_games;1\r\n2;win_games;1\r\n3;win_streak;1\r\n");
  tasks.OnTaskEvent(TaskActionType::PlayGames, 1);
  tasks.OnTaskEvent(TaskActionType::LevelWin, 1);
  tasks.OnTaskEvent(TaskActionType::WinStreak, 1);
  MoveDate(DAY);
  // The first two claims leave rewards waiting, so the set stays; the third claim replaces it.
  // There is no id 4, so the same three tasks return and their old counts must be cleared.
  for (int slot = 0; slot < 3; ++slot) tasks.ClaimReward(slot);
  EXPECT_EQ(Ids(tasks), "1 2 3");
  EXPECT_FALSE(tasks.HasReward());
  for (const ActiveTask& slot : tasks.GetActiveTasks()) {
    EXPECT_EQ(slot.progress, "0/1");
    EXPECT_FALSE(slot.rewardClaimed);
  }
}

TEST_F(TaskManagerTest, TheProfilesReportsCountAndAreCommittedWithItsSave) {
  TaskManager& tasks = Tasks(3, "id;type;count\r\n1;play_games;5\r\n2;gain_coins;1000\r\n3;spend_coins;5\r\n", true);
  PlayerData& profile = DataAssets::Get<PlayerData>();
  profile.OnGameLevelStart();
  profile.AddCoins(40, false);
  profile.AddCoins(-10, false);  // not a gain
  // A purchase counts once whatever its price: 600 and 1 make 2/5, not 601.
  profile.SpendCoins(600, false);
  profile.SpendCoins(1, false);
  EXPECT_EQ(tasks.GetActiveTasks()[0].progress, "1/5");
  EXPECT_EQ(tasks.GetActiveTasks()[1].progress, "40/1000");
  EXPECT_EQ(tasks.GetActiveTasks()[2].progress, "2/5");
  // Written, but committed only by the profile's own save.
  EXPECT_EQ(PreferencesStore::Instance().GetString("active_task_1_p"), "40");
  EXPECT_EQ(Committed("active_task_1_p"), "0");
  profile.SaveCoins(true);
  EXPECT_EQ(Committed("active_task_1_p"), "40");
}

TEST_F(TaskManagerTest, WinsLossesAndUpgradesReachTheirTasks) {
  TaskManager& tasks = Tasks(3, "id;type;count\r\n1;win_games;5\r\n2;win_streak;5\r\n3;perform_upgrade;2\r\n", true);
  PlayerData& profile = DataAssets::Get<PlayerData>();
  profile.LoadLocalData();
  // One win feeds two tasks, the total and the streak; the loss below clears only the streak.
  profile.OnWin();
  profile.OnWin();
  profile.UpgradeSkill(1, true);
  EXPECT_EQ(tasks.GetActiveTasks()[0].progress, "2/5");
  EXPECT_EQ(tasks.GetActiveTasks()[1].progress, "2/5");
  EXPECT_EQ(tasks.GetActiveTasks()[2].progress, "1/2");
  profile.OnLose();
  EXPECT_EQ(tasks.GetActiveTasks()[0].progress, "2/5");
  EXPECT_EQ(tasks.GetActiveTasks()[1].progress, "0/5");
  // No save is called in this test, so the cleared streak must be committed by the profile's own
  // handling of the loss.
  EXPECT_EQ(Committed("active_task_1_p"), "0");
  EXPECT_EQ(Committed("active_task_0_p"), "2");
}

}  // namespace
}  // namespace ow::game
