#pragma once

namespace ow::game {

// A second kind of event a task reacts to: a lost level resets a win streak.
enum class TaskHelperType { LoseGame = 0, None = 1 };

constexpr const char* TaskHelperTypeIdentifier(TaskHelperType type) {
  return type == TaskHelperType::LoseGame ? "LoseGame" : "None";
}

}  // namespace ow::game
