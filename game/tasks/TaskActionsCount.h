#pragma once

#include "game/tasks/Task.h"

namespace ow::game {

// A task that counts reports up to its target ("2/3"); what is reported past the target
// is dropped.
class TaskActionsCount : public Task {
 public:
  static constexpr const char* PARSE_ERROR = "Can't parse {0} to int value!";

  int targetCount = 1;

  std::string ToString() const override;
  // 0 for a target of 0 or below, which no count reaches.
  float GetProgress() const override;
  std::string GetProgressString() const override;
  // Empty keeps the count; a decimal integer sets it; anything else logs PARSE_ERROR and
  // restarts the count at 0.
  void LoadProgress(std::string_view text) override;
  std::string SaveProgress() const override;
  void OnTaskEvent(int amount) override;

  int GetTargetCount() const { return targetCount; }
  void SetTargetCount(int value) { targetCount = value; }
  int GetCurrentProgress() const { return _currentProgress; }

 protected:
  int _currentProgress = 0;
};

}  // namespace ow::game
