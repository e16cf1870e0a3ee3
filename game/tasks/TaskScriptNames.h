#pragma once

namespace ow::game {

// The script names of the daily tasks: tasks.<i> (slot i as "ID TYPE PROGRESS/TARGET
// claimed|open", TYPE the action type's name in code), tasks.timer (seconds until the next
// set) and tasks.reward (true while a finished task waits for its reward).
class TaskScriptNames {
 public:
  static void Register();
};

}  // namespace ow::game
