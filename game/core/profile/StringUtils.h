#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ow::game {

// The underscore list (int values joined by "_", "" for an empty list) and short texts.
class StringUtils {
 public:
  static std::string IntListToString(const std::vector<int>& list);
  // Each piece between "_" is a signed decimal int; "" is the empty list. A piece that
  // is empty or not a number in int range reads as 0 (TryStringToIntList tells).
  static std::vector<int> StringToIntList(std::string_view str);
  // std::nullopt when any piece is empty or not a number in int range.
  static std::optional<std::vector<int>> TryStringToIntList(std::string_view str);
  // Whole seconds as "mm:ss" below an hour, else "hh:mm:ss" (hours not wrapped at a
  // day). Negative times show as 00:00.
  static std::string TimeToFormat(int time);
  // "0", "I" .. "XX" for 0..20; "" for anything else.
  static std::string NumeralToRoman(int numeral);
};

}  // namespace ow::game
