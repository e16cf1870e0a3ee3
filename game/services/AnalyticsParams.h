#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ow::game {

// The named parameters of one analytics event, kept in the order they were first set.
// Values are integers, reals, texts or bools; setting a name again replaces its value in
// place. Clear() keeps the storage, so a table refilled per event stops allocating.
class AnalyticsParams {
 public:
  using Value = std::variant<std::int64_t, double, std::string, bool>;
  struct Entry {
    std::string name;
    Value value;
  };

  // One overload per value kind, so an int never turns into a bool or a real and a
  // string literal never into a bool.
  AnalyticsParams& Set(std::string_view name, int value) { return Put(name, Value(std::int64_t{value})); }
  AnalyticsParams& Set(std::string_view name, std::int64_t value) { return Put(name, Value(value)); }
  AnalyticsParams& Set(std::string_view name, double value) { return Put(name, Value(value)); }
  AnalyticsParams& Set(std::string_view name, bool value) { return Put(name, Value(value)); }
  AnalyticsParams& Set(std::string_view name, std::string_view value) {
    return Put(name, Value(std::in_place_type<std::string>, value));
  }
  AnalyticsParams& Set(std::string_view name, const char* value) { return Set(name, std::string_view(value)); }

  const std::vector<Entry>& Entries() const { return _entries; }
  bool Empty() const { return _entries.empty(); }
  size_t Size() const { return _entries.size(); }
  void Clear() { _entries.clear(); }

  // A value as the log shows it: texts as they are, integers in decimal, bools as
  // true/false, reals in their shortest exact form.
  static std::string ValueText(const Value& value);

 private:
  AnalyticsParams& Put(std::string_view name, Value value);

  std::vector<Entry> _entries;
};

}  // namespace ow::game
