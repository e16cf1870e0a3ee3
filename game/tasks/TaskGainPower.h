#pragma once

#include "game/tasks/TaskActionsCount.h"

namespace ow::game {

// A task on the best power reached: a report larger than the best so far replaces it,
// even past the target ("120/100").
class TaskGainPower final : public TaskActionsCount {
 public:
  void OnTaskEvent(int amount) override {
    if (amount > _currentProgress) _currentProgress = amount;
  }
};

}  // namespace ow::game
