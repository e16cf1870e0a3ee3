/*
 * Covers what the player reads about daily tasks and what the table must contain for it to work.
 * The text tests call the static formatters directly, while the screen tests build
 * DailyTasksScreen under a canvas, feed the context's TaskManager and compare rows, labels and
 * buttons after a step. A click on a claim button goes through the same manager and ends in the
 * profile's coins. The last two tests run TaskTableCheck, first over small faulty tables and then
 * over the shipped one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/context/GameContext.h"
#include "game/localization/LocalizationLoader.h"
#include "game/meta/ParsingUtils.h"
#include "game/tasks/DailyTasksScreen.h"
#include "game/tasks/DailyTasksUI.h"
#include "game/tasks/TaskActionsCount.h"
#include "game/tasks/TaskTableCheck.h"
#include "game/tasks/TaskUI.h"
#include "tests/game/tasks/TasksFixture.h"

namespace ow::game {
namespace {

using TasksScreenTest = test::TasksFixture;

TEST_F(TasksScreenTest, ATaskReadsAsASentenceInTheLanguage) {
  struct Case {
    const char* language;
    const char* type;
    int count;
    const char* text;
  };
  // A count of 1 has its own wording, without a number. Elsewhere the number's place depends on
  // the language: last in Russian, first in Hindi.
  const Case cases[] = {
      {"en", "win_games", 3, "Win 3 levels"},
      {"en", "win_games", 1, "Win a level"},
      {"en", "win_streak", 4, "Win 4 levels in a row"},
      {"en", "spend_coins", 2, "Make 2 purchases"},
      {"en", "gain_coins", 300, "Earn 300 coins"},
      {"ru", "play_games", 5, "Сыграть уровней: 5"},
      {"hi", "win_games", 3, "3 लेवल जीतें"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LocalizationLoader::LoadLanguage(c.language);
    TaskActionsCount task;
    // The type goes through the same names the table uses, so a name that stops parsing fails here
    // too.
    task.actionType = ParsingUtils::ParseEnum<TaskActionType>(c.type);
    task.SetTargetCount(c.count);
    EXPECT_EQ(TaskUI::TaskText(task), c.text);
  }
  // The language is set by a static call, not per task, so without this the last case would leave
  // Hindi loaded.
  LocalizationLoader::LoadLanguage("en");
}

TEST_F(TasksScreenTest, TheTimerShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(DailyTasksUI::TimerText(0), "00:00:00");
  // 3723 is 1 * 3600 + 2 * 60 + 3. A full day stays 24 hours and does not wrap to zero, and a
  // moment already passed shows as zero.
  EXPECT_EQ(DailyTasksUI::TimerText(3723), "01:02:03");
  EXPECT_EQ(DailyTasksUI::TimerText(86400), "24:00:00");
  EXPECT_EQ(DailyTasksUI::TimerText(-5), "00:00:00");
}

TEST_F(TasksScreenTest, TheScreenShowsEachSlotAndPaysAClaim) {
  LocalizationLoader::LoadLanguage("en");
  OpenEmptyScene();
  TaskManager& tasks = Tasks(3);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<UICanvas>();
  DailyTasksUI* screen = DailyTasksScreen::Build(canvas->GetTransform(), GameContext::Of(GetEngine()));
  // Loaded once more after the context and the screen are set up, so the slots checked below come
  // from SEVEN whatever was loaded in between.
  tasks.LoadTasks(SEVEN);
  tasks.LoadActiveTasks();
  DataAssets::Get<PlayerData>().Coins = 10;
  // Two wins complete slot 1 and one game leaves slot 0 at 1/3. Both come before Show(), so the
  // screen must pick up progress made while it was closed.
  tasks.OnTaskEvent(TaskActionType::LevelWin, 2);
  tasks.OnTaskEvent(TaskActionType::PlayGames, 1);
  screen->Show();
  Step(2);
  TaskUI& played = *screen->rows[0];
  TaskUI& won = *screen->rows[1];
  EXPECT_EQ(played.taskInfoLabel->GetText(), "Play 3 levels");
  EXPECT_EQ(played.taskProgressLabel->GetText(), "1/3");
  EXPECT_FALSE(played.claimButton->ActiveSelf());
  // The bar is filled by progress over target: one of three games is a third of the full width.
  EXPECT_FLOAT_EQ(played.fillImage->SizeDelta().x, played.MaxWidth() / 3);
  EXPECT_EQ(won.rewardLabel->GetText(), "150<sprite name=\"coin_o\">");
  ASSERT_TRUE(won.claimButton->ActiveSelf());
  EXPECT_FALSE(won.check->GetGameObject().ActiveSelf());
  // The clock is held, so the steps taken do not shorten the day.
  EXPECT_EQ(screen->timerLabel->GetText(), "New tasks in 24:00:00");

  // The button's event is invoked directly, so no pointer input is needed. Slot 1 pays 150, which
  // takes 10 to 160, and the check takes the place of both the button and the reward.
  won.claimButton->GetComponent<Button>()->onClick.Invoke();
  Step();
  EXPECT_EQ(DataAssets::Get<PlayerData>().Coins, 160);
  EXPECT_TRUE(won.check->GetGameObject().ActiveSelf());
  EXPECT_FALSE(won.claimButton->ActiveSelf());
  EXPECT_FALSE(won.rewardObject->GetGameObject().ActiveSelf());
}

TEST_F(TasksScreenTest, BelowLevelThreeTheScreenSaysWhereTasksOpen) {
  LocalizationLoader::LoadLanguage("en");
  OpenEmptyScene();
  Tasks(2);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<UICanvas>();
  DailyTasksUI* screen = DailyTasksScreen::Build(canvas->GetTransform(), GameContext::Of(GetEngine()));
  screen->Show();
  Step();
  // The label must be visible, so its parents count too; for the tasks below, their own flag being
  // off is enough to hide them.
  EXPECT_TRUE(screen->lockedLabel->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(screen->lockedLabel->GetText(), "Daily tasks open at level 3");
  EXPECT_FALSE(screen->tasksObject->ActiveSelf());
}

TEST_F(TasksScreenTest, TheTableCheckNamesEachProblem) {
  struct Case {
    const char* what;
    const char* table;
    int problems;
    const char* line;
  };
  const Case cases[] = {
      {"a sound table", "id;type;count\r\n1;win_games;2\r\n2;play_games;1\r\n", 0, ""},
      {"a gap", "id;type;count\r\n1;win_games;2\r\n3;play_games;1\r\n", 1,
       "Tasks: t.csv line 3: id 3 where 2 comes next; a set stops at a gap"},
      {"an unknown type", "id;type;count\r\n1;win_game;2\r\n", 1,
       "Tasks: t.csv line 2: type \"win_game\" is not a task type"},
      {"a count below 1", "id;type;count\r\n1;win_games;0\r\n", 1,
       "Tasks: t.csv line 2: count 0 is below 1; the task could never be complete"},
      {"no count column", "id;type\r\n1;win_games\r\n", 1, "Tasks: t.csv line 1: the table has no column \"count\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so a message left by an earlier table cannot satisfy the check below.
    Logs().Clear();
    EXPECT_EQ(TaskTableCheck::Check(c.table, "t.csv"), c.problems);
    if (c.problems > 0) {
      EXPECT_TRUE(Logs().Contains(c.line));
    }
  }
}

TEST_F(TasksScreenTest, TheShippedTableIsSoundAndOnlyHoldsWhatTheGameReports) {
  EXPECT_EQ(TaskTableCheck::CheckFile(OREWHEEL_SOURCE_ASSETS), 0);
  // A separate manager with the default table, so nothing the fixture loads takes part.
  TaskManager tasks;
  tasks.LoadTasks();
  ASSERT_GE(tasks.CatalogueSize(), 30u);
  // Ids have to run from 1 to the size without a gap, because sets are picked by counting ids
  // upwards.
  for (int id = 1; id <= static_cast<int>(tasks.CatalogueSize()); ++id) {
    const Task* task = tasks.FindTask(id);
    ASSERT_NE(task, nullptr);
    const TaskActionType type = task->actionType;
    // A task whose type is never reported could not be completed, so a new type in the table has
    // to be added here together with its report.
    EXPECT_TRUE(type == TaskActionType::PlayGames || type == TaskActionType::LevelWin ||
                type == TaskActionType::WinStreak || type == TaskActionType::GainCoins ||
                type == TaskActionType::SpendCoins || type == TaskActionType::PerformUpgrade ||
                type == TaskActionType::CollectOrbs || type == TaskActionType::CollectGrayOrbs ||
                type == TaskActionType::KillEnemies || type == TaskActionType::GainPower)
        << "task " << id;
  }
  EXPECT_TRUE(Logs().Errors().empty());
}

}  // namespace
}  // namespace ow::game
