/*
 * Keeps one whole-number count and derives the fraction, the "2/3" text and the saved form from
 * it. SaveProgress writes the plain decimal that LoadProgress reads back.
 */
#include "game/tasks/TaskActionsCount.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace ow::game {

std::string TaskActionsCount::ToString() const { return Format("{0}, count: {1}", Task::ToString(), targetCount); }

float TaskActionsCount::GetProgress() const {
  // Also keeps the division below from dividing by zero.
  if (targetCount <= 0) return 0;
  return static_cast<float>(_currentProgress) / static_cast<float>(targetCount);
}

std::string TaskActionsCount::GetProgressString() const { return Format("{0}/{1}", _currentProgress, targetCount); }

void TaskActionsCount::LoadProgress(std::string_view text) {
  if (text.empty()) return;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number, so "12x" is refused. The value is not held to the target
  // here.
  if (ec == std::errc() && end == text.data() + text.size()) {
    _currentProgress = value;
    return;
  }
  Log::Error(PARSE_ERROR, text);
  _currentProgress = 0;
}

std::string TaskActionsCount::SaveProgress() const { return std::to_string(_currentProgress); }

void TaskActionsCount::OnTaskEvent(int amount) {
  // In 64 bits, so a huge report cannot wrap past the target.
  const std::int64_t sum = std::int64_t{_currentProgress} + amount;
  // With a count of 2, a target of 3 and a report of 5, the sum 7 is cut to 3. The clamp keeps
  // negative sums within int.
  _currentProgress = static_cast<int>(std::clamp<std::int64_t>(
      std::min<std::int64_t>(targetCount, sum), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace ow::game
