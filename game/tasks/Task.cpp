/*
 * Builds a task's one-line text and reuses that base form, bypassing derived overrides, as its
 * info string.
 */
#include "game/tasks/Task.h"

#include "engine/core/Format.h"

namespace ow::game {

std::string Task::ToString() const {
  return Format("{0};{1};{2}", taskId, TaskActionTypeIdentifier(actionType), TaskHelperTypeIdentifier(helperType));
}

std::string Task::GetInfoString() const { return Task::ToString(); }

}  // namespace ow::game
