/*
 * Lets scripts read the active set, the timer and the waiting reward as text. The functions fetch
 * the shared TaskManager at each read, so they give its current state and not the state at
 * registration.
 */
#include "game/tasks/TaskScriptNames.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/script/ScriptNames.h"
#include "game/context/DataAssets.h"
#include "game/tasks/TaskManager.h"

namespace ow::game {
namespace {

std::optional<int> SlotIndex(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Accepts "2" but refuses empty text, "2x" and "-1".
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

void TaskScriptNames::Register() {
  // The first function reads a slot, giving for example "4 PlayGames 1/3 open". The second judges
  // only the form of the index, so "tasks.7" passes it even when a set of three makes the read
  // fail.
  ScriptNames::RegisterPrefix(
      "tasks.",
      [](const ScriptContext&, std::string_view index) {
        const auto& set = DataAssets::Get<TaskManager>().GetActiveTasks();
        auto i = SlotIndex(index);
        if (!i || static_cast<size_t>(*i) >= set.size())
          return ScriptValue::Fail("no task in slot " + std::string(index));
        const ActiveTask& slot = set[static_cast<size_t>(*i)];
        return ScriptValue{true, std::to_string(slot.task->taskId) + " " +
                                     TaskActionTypeIdentifier(slot.task->actionType) + " " + slot.progress + " " +
                                     (slot.rewardClaimed ? "claimed" : "open")};
      },
      [](std::string_view index) { return SlotIndex(index).has_value(); });
  // "timer" and "reward" are not slot numbers, so the prefix's index test refuses them and they
  // need entries of their own.
  ScriptNames::Register("tasks.timer", [](const ScriptContext&, std::string_view) {
    return ScriptValue{true, std::to_string(DataAssets::Get<TaskManager>().GetTimer())};
  });
  ScriptNames::Register("tasks.reward", [](const ScriptContext&, std::string_view) {
    return ScriptValue{true, DataAssets::Get<TaskManager>().HasReward() ? "true" : "false"};
  });
}

}  // namespace ow::game
