#pragma once

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class DailyTasksUI;
class GameContext;

// Builds the daily tasks screen under a canvas: a panel with a row per slot (the task in
// words, a progress bar with "2/3", the slot's reward, a claim button once complete, a
// check mark once paid), the time until the next set, the line shown below the level tasks
// open from, a coin counter and a close button. It connects the context's TaskManager to
// the profile and runs its refresh. Object names, for scripts (i is the slot from 0):
// DailyTasksScreen, TaskRow_<i>, TaskInfo_<i>, TaskProgress_<i>, TaskFill_<i>,
// TaskReward_<i>, TaskClaimButton_<i>, TaskCheck_<i>, TasksTimer, TasksLocked,
// TasksCoinCounter, TasksCoins, TasksCloseButton.
class DailyTasksScreen {
 public:
  static DailyTasksUI* Build(Transform& canvas, GameContext& context);
  // The mark for the lobby's tasks button, built hidden under `button` and shown while a
  // reward waits.
  static GameObject* BuildMark(Transform& button, GameContext& context);
};

}  // namespace ow::game
