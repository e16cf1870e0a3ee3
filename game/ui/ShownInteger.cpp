/*
 * Rounds a float to an int within range, and writes an int into a text pattern in a single pass
 * over it.
 */
#include "game/ui/ShownInteger.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ow::game {

int ShownInteger::Of(float value) {
  // NaN would fail both range checks below and reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // nearbyint follows the default rounding mode, which is to nearest, ties to even.
  const double rounded = std::nearbyint(static_cast<double>(value));
  // Compared as doubles, which hold both int limits exactly; a float would round 2147483647 up to
  // 2147483648.
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

void ShownInteger::Write(std::string& out, std::string_view format, int value) {
  if (format.empty()) format = "{0}";
  out.clear();
  // The longest value, -2147483648, takes 11 characters.
  char digits[16];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  const std::string_view number(digits, error == std::errc() ? static_cast<size_t>(end - digits) : 0);
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Tested in this order, "{{0}}" comes out as "{0}": the first brace pair is consumed before
    // the 0 is reached.
    if (c == '{' && format.substr(i, 3) == "{0}") {
      out.append(number);
      i += 2;
    } else if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out.push_back(c);
      ++i;
    } else {
      out.push_back(c);
    }
  }
}

}  // namespace ow::game
