#pragma once

#include <string>

namespace ow::game {

class Task;

// One slot of the active set: the task (owned by the catalogue), its progress text as of
// the last change, and whether the slot's reward was paid.
struct ActiveTask {
  Task* task = nullptr;
  std::string progress;
  bool rewardClaimed = false;
};

}  // namespace ow::game
