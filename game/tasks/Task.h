#pragma once

#include <string>
#include <string_view>

#include "game/tasks/TaskActionType.h"
#include "game/tasks/TaskHelperType.h"

namespace ow::game {

// One daily task: what it counts and, in the kinds derived from it, how far it has got.
// The base counts nothing: progress 0, no progress text, events and loads ignored.
class Task {
 public:
  int taskId = 0;
  TaskActionType actionType = TaskActionType::CollectOrbs;
  TaskHelperType helperType = TaskHelperType::None;

  Task() = default;
  Task(const Task&) = default;
  Task& operator=(const Task&) = default;
  virtual ~Task() = default;

  void Activate() { _isActive = true; }
  void Deactivate() { _isActive = false; }
  bool IsActive() const { return _isActive; }

  // "4;PlayGames;None": the id and the two types' names in code.
  virtual std::string ToString() const;
  // 0 to 1 (or past 1), 1 and more meaning complete.
  virtual float GetProgress() const { return 0; }
  virtual std::string GetProgressString() const { return ""; }
  virtual void LoadProgress(std::string_view /*text*/) {}
  virtual std::string SaveProgress() const { return ""; }
  virtual void OnTaskEvent(int /*amount*/) {}
  virtual void OnHelperEvent() {}
  virtual std::string GetInfoString() const;

  bool IsComplete() const { return GetProgress() >= 1; }

 private:
  bool _isActive = false;
};

}  // namespace ow::game
