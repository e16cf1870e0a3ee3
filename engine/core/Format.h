#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ow {

// One argument of a composite format, already turned into its invariant text parts.
struct FormatArg {
  enum class Kind { Int, Float, Text, Bool } kind = Kind::Text;
  std::int64_t i = 0;
  double f = 0;
  std::string s;
  bool single = false;  // a float: printed by its own shortest text, not the double's

  FormatArg(const char* v) : kind(Kind::Text), s(v) {}         // NOLINT
  FormatArg(std::string_view v) : kind(Kind::Text), s(v) {}    // NOLINT
  FormatArg(const std::string& v) : kind(Kind::Text), s(v) {}  // NOLINT
  FormatArg(bool v) : kind(Kind::Bool), i(v ? 1 : 0) {}        // NOLINT
  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  FormatArg(T v) : kind(Kind::Int), i(static_cast<std::int64_t>(v)) {}  // NOLINT
  template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
  FormatArg(T v) : kind(Kind::Float), f(static_cast<double>(v)), single(std::is_same_v<T, float>) {}  // NOLINT
  template <typename T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  FormatArg(T v) : kind(Kind::Int), i(static_cast<std::int64_t>(v)) {}  // NOLINT
};

// Composite formatting in the invariant culture, as the game's texts are written:
// "{0}", "{1:d2}" (integer, zero-padded), "{0:F2}" / "{0:N0}" (fixed decimals, N with
// thousands separators), "{0:0.0}"-style patterns of zeros, and "{{" / "}}" for braces.
// Floats without a format print the shortest text that reads back the same value.
// A placeholder without a matching argument is kept as written.
std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatArgs(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

// Invariant-culture number texts.
std::string ToInvariant(double value);  // shortest round-trip text: 0.5, 12, -3.25
std::string ToInvariant(float value);

// The start of `text` for a log line: at most `maxBytes` bytes, never splitting a UTF-8
// letter, "…" when anything was cut, and line breaks and control bytes as spaces, so a
// stored or reported text is shown on one line and cannot forge another.
std::string Excerpt(std::string_view text, std::size_t maxBytes = 80);

}  // namespace ow
