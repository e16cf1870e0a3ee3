/*
 * Stores event parameters as a small ordered list with unique names and renders single values as
 * text for the log.
 */
#include "game/services/AnalyticsParams.h"

#include <charconv>
#include <system_error>

namespace ow::game {

AnalyticsParams& AnalyticsParams::Put(std::string_view name, Value value) {
  // A handful of parameters per event: a linear search beats any index.
  for (Entry& entry : _entries) {
    // Names match exactly, including case; a hit keeps its position, so setting a, b, then a again
    // still lists a first.
    if (entry.name == name) {
      entry.value = std::move(value);
      return *this;
    }
  }
  _entries.push_back(Entry{std::string(name), std::move(value)});
  return *this;
}

std::string AnalyticsParams::ValueText(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  // Room enough for both kinds: a 64-bit integer needs at most 20 characters and a shortest-form
  // double 24.
  char buffer[32];
  std::to_chars_result result;
  if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    result = std::to_chars(buffer, buffer + sizeof buffer, *integer);
  } else {
    // No precision is given, so 0.1 prints as "0.1" and 2.0 as "2", whatever the locale.
    result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
  }
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

}  // namespace ow::game
