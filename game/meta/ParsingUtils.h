#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "game/meta/CSVTable.h"
#include "game/meta/NameAttribute.h"

namespace ow::game {

// Typed fields out of one row of a CSVTable. Every reader looks the column up, trims it,
// treats an absent or empty value by its `isOptional` flag, converts, and reports each
// problem as one error line with fixed wording; none throws:
//   Key <key> not present in data
//   Value not specified for required field: <key>
//   Invalid int value for field: key=<key>, value=<value>
//   Invalid boolean value for field: key=<key>, value=<value>
//   Invalid float value for field: <key>, value=<value>, system_decimal_separator=.
//   Bad Format<value>        Overflow<value>
//   Invalid <type>: data=<text>
//   Enum value <type>.<member> has no name
// False means only that an optional value was absent or empty; a required value that
// cannot be read still returns true, and int, bool and float fields keep their value.
// A required column that is absent altogether is its one "not present" line: int, bool and
// float fields keep their value, the others get their empty or zero value.
class ParsingUtils {
 public:
  using RowMap = CSVTable::RowMap;
  // .NET-style ticks of 100 ns, as designers write time spans ("1.02:30:00").
  using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

  static bool ReadString(const RowMap& data, std::string_view key, std::string& field);
  static bool ReadStringArray(const RowMap& data, std::string_view key, std::vector<std::string>& field,
                              bool isOptional = false);
  static bool ReadInt(const RowMap& data, std::string_view key, std::int32_t& field, bool isOptional = false);
  // A trailing "%" is dropped and sets `isPercent`; the number is not scaled.
  static bool ParseInt(std::optional<std::string_view> value, std::int32_t& field, std::string_view key,
                       bool& isPercent, bool isOptional = false);
  // "true", "false", "yes", "no" (exactly), else an integer: non-zero is true.
  static bool ReadBool(const RowMap& data, std::string_view key, bool& field, bool isOptional = false);
  static bool ReadFloat(const RowMap& data, std::string_view key, float& field, bool isOptional = false);
  // A point and a comma both mark the decimals ("0.25" and "0,25"), whatever the device.
  static bool ReadFloat(std::optional<std::string_view> value, float& field, std::string_view key, bool& isPercent,
                        bool isOptional = false);
  static bool ReadTimeSpan(const RowMap& data, std::string_view key, TimeSpan& field, bool isOptional = false);
  // [-]d or [-][d.]hh:mm[:ss[.fffffff]], white space around allowed.
  static bool ParseTimeSpan(std::optional<std::string_view> value, TimeSpan& field, std::string_view key,
                            bool isOptional = false);
  static bool ReadIntArray(const RowMap& data, std::string_view key, std::vector<int>& field, bool isOptional = false);
  // "1,2%,3": "%" around a part is dropped; a part that is no number is left out after an
  // invalid-int line naming `key`.
  static std::vector<int> ReadIntArray(std::string_view text, std::string_view key = "");

  template <typename E>
  static bool ReadEnum(const RowMap& data, std::string_view key, E& field) {
    auto cell = data.find(std::string(key));
    if (cell == data.end()) {
      ReportKeyMissing(key);
      field = static_cast<E>(0);
    } else {
      field = ParseEnum<E>(cell->second);
    }
    return true;
  }

  // The member named `text` (exactly, not trimmed); the member of value 0 after an error
  // line when there is none.
  template <typename E>
  static E ParseEnum(std::string_view text) {
    const auto& names = EnumData<E>();
    auto it = names.find(std::string(text));
    if (it != names.end()) return it->second;
    Log::Error("Invalid " + std::string(EnumNames<E>::TYPE_NAME) + ": data=" + std::string(text));
    return static_cast<E>(0);
  }

  // The member's name in data files; nothing, after an error line, for a member without.
  template <typename E>
  static std::optional<std::string> WriteEnum(E member) {
    const auto& names = EnumNamesCache<E>();
    auto it = names.find(member);
    if (it != names.end()) return it->second;
    std::string identifier = std::to_string(static_cast<long long>(member));
    for (const auto& m : EnumNames<E>::MEMBERS)
      if (m.value == member) identifier = m.identifier;
    Log::Error("Enum value " + std::string(EnumNames<E>::TYPE_NAME) + "." + identifier + " has no name");
    return std::nullopt;
  }

  // Every member, by ascending value; made once per type.
  template <typename E>
  static const std::vector<E>& GetEnumValues() {
    static const std::vector<E> values = [] {
      std::vector<E> v;
      v.reserve(std::size(EnumNames<E>::MEMBERS));
      for (const auto& m : EnumNames<E>::MEMBERS) v.push_back(m.value);
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
      return v;
    }();
    return values;
  }
  // Name -> member (a later member wins a shared name); members without a name are left out.
  template <typename E>
  static std::unordered_map<std::string, E> CreateEnumData() {
    std::unordered_map<std::string, E> names;
    for (E value : GetEnumValues<E>())
      for (const auto& m : EnumNames<E>::MEMBERS)
        if (m.value == value && m.attribute.name) names[m.attribute.name] = value;
    return names;
  }
  template <typename E>
  static std::unordered_map<E, std::string> CreateEnumNames() {
    std::unordered_map<E, std::string> names;
    for (const auto& m : EnumNames<E>::MEMBERS)
      if (m.attribute.name) names.emplace(m.value, m.attribute.name);
    return names;
  }

 private:
  // The caches: built on first use, kept for the run. They only mirror constant tables, so
  // sharing them across runs and tests changes nothing.
  template <typename E>
  static const std::unordered_map<std::string, E>& EnumData() {
    static const std::unordered_map<std::string, E> cache = CreateEnumData<E>();
    return cache;
  }
  template <typename E>
  static const std::unordered_map<E, std::string>& EnumNamesCache() {
    static const std::unordered_map<E, std::string> cache = CreateEnumNames<E>();
    return cache;
  }

  static void ReportKeyMissing(std::string_view key);
  static const std::string* Find(const RowMap& data, std::string_view key);
  // The cell, or null after the "not present" line for a required key.
  static const std::string* FindOrReport(const RowMap& data, std::string_view key, bool isOptional);
};

}  // namespace ow::game
