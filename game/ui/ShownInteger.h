#pragma once

#include <string>
#include <string_view>

namespace ow::game {

// The integer a counter shows for a float, and its text.
class ShownInteger {
 public:
  // The nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2);
  // values beyond the int range are clamped to it.
  static int Of(float value);
  // Writes `format` with `value` as argument 0 into `out`, reusing its storage: "{0}"
  // becomes the decimal digits, "{{" and "}}" single braces, any other text stays. An
  // empty format means "{0}".
  static void Write(std::string& out, std::string_view format, int value);
};

}  // namespace ow::game
