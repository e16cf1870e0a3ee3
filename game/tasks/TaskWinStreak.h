#pragma once

#include "game/tasks/TaskActionsCount.h"

namespace ow::game {

// Wins in a row: counts wins like its base, and a lost level (its helper event) starts
// the count again from 0.
class TaskWinStreak final : public TaskActionsCount {
 public:
  void OnHelperEvent() override { _currentProgress = 0; }
};

}  // namespace ow::game
