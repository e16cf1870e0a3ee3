/*
 * Turns values and composite patterns into text without regard to the locale, and trims text for
 * log lines. FormatArgs scans a pattern once and hands each placeholder's argument and format to
 * Apply, which chooses among ToInvariant, FixedText and GroupThousands. A placeholder that cannot
 * be filled is copied through instead of raising an error. No state is kept between calls.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ow {
namespace {

std::string FixedText(double v, int decimals) {
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
  char buf[128];
  // Halves away from zero, as the invariant culture rounds shown decimals.
  double scale = std::pow(10.0, decimals);
  // Rounded before printing because to_chars settles exact ties towards the even digit: 0.125 at
  // two decimals scales to 12.5, rounds to 13 and prints 0.13, where to_chars alone gives 0.12.
  double rounded = std::round(v * scale) / scale;
  auto res = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals);
  std::string s(buf, res.ptr);
  if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);  // no "-0.00"
  return s;
}

// A comma follows a digit when the integer digits still to come are a non-zero multiple of three:
// in -1234567.50 that is after 1 (six left) and 4 (three left), giving -1,234,567.50.
std::string GroupThousands(const std::string& fixed) {
  size_t start = fixed[0] == '-' ? 1 : 0;
  size_t dot = fixed.find('.');
  size_t intEnd = dot == std::string::npos ? fixed.size() : dot;
  std::string out = fixed.substr(0, start);
  for (size_t i = start; i < intEnd; ++i) {
    out += fixed[i];
    size_t left = intEnd - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  out += fixed.substr(intEnd);
  return out;
}

double AsDouble(const FormatArg& a) { return a.kind == FormatArg::Kind::Float ? a.f : static_cast<double>(a.i); }

std::string Apply(const FormatArg& a, std::string_view fmt) {
  if (a.kind == FormatArg::Kind::Text) return a.s;
  if (a.kind == FormatArg::Kind::Bool) return a.i ? "True" : "False";
  if (fmt.empty()) {
    if (a.kind == FormatArg::Kind::Int) return std::to_string(a.i);
    return a.single ? ToInvariant(static_cast<float>(a.f)) : ToInvariant(a.f);
  }
  char kind = fmt[0];
  // Stays -1 unless the whole rest of the format is a number; F and N then use two decimals.
  int digits = -1;
  if (fmt.size() > 1) {
    int d = 0;
    auto r = std::from_chars(fmt.data() + 1, fmt.data() + fmt.size(), d);
    if (r.ec == std::errc() && r.ptr == fmt.data() + fmt.size()) digits = d;
  }
  switch (kind) {
    case 'd':
    case 'D': {
      std::int64_t v = a.kind == FormatArg::Kind::Int ? a.i : static_cast<std::int64_t>(a.f);
      // Padding counts digits without the sign, so -7 with d3 gives -007.
      std::string s = std::to_string(v < 0 ? -v : v);
      if (digits > 0 && static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), '0');
      return v < 0 ? "-" + s : s;
    }
    case 'f':
    case 'F':
      return FixedText(AsDouble(a), digits < 0 ? 2 : digits);
    case 'n':
    case 'N':
      return GroupThousands(FixedText(AsDouble(a), digits < 0 ? 2 : digits));
    default:
      break;
  }
  // A custom pattern of zeros and one dot, such as "0.0" or "00".
  if (fmt.find_first_not_of("0#.") == std::string::npos) {
    size_t dot = fmt.find('.');
    int decimals = dot == std::string::npos ? 0 : static_cast<int>(fmt.size() - dot - 1);
    // Only zeros left of the dot pad. For 3.14 with 00.0 the text is first 3.1; its one integer
    // digit is short of two, so it becomes 03.1.
    size_t intZeros = 0;
    for (size_t i = 0; i < (dot == std::string::npos ? fmt.size() : dot); ++i) intZeros += fmt[i] == '0';
    std::string s = FixedText(AsDouble(a), decimals);
    size_t neg = s[0] == '-' ? 1 : 0;
    size_t intLen = (s.find('.') == std::string::npos ? s.size() : s.find('.')) - neg;
    if (intLen < intZeros) s.insert(neg, intZeros - intLen, '0');
    return s;
  }
  return a.kind == FormatArg::Kind::Int ? std::to_string(a.i) : ToInvariant(a.f);
}

}  // namespace

std::string ToInvariant(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

// Kept apart from the double overload: 0.1f widened to double would print 0.10000000149011612.
std::string ToInvariant(float value) {
  if (!std::isfinite(value)) return ToInvariant(static_cast<double>(value));
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // Doubled braces are tested before placeholders, so {{0}} comes out as {0} and uses no
    // argument.
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      out += pattern.substr(i);
      break;
    }
    std::string_view inner = pattern.substr(i + 1, close - i - 1);
    std::string_view indexText = inner.substr(0, inner.find(':'));
    std::string_view fmt =
        inner.find(':') == std::string_view::npos ? std::string_view() : inner.substr(inner.find(':') + 1);
    size_t index = 0;
    auto r = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (r.ec != std::errc() || r.ptr != indexText.data() + indexText.size() || index >= args.size()) {
      out += pattern.substr(i, close - i + 1);
    } else {
      out += Apply(args[index], fmt);
    }
    i = close;
  }
  return out;
}

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
  std::size_t cut = text.size();
  // text[cut] is the first byte left out. While it is a continuation byte the cut moves back to
  // the letter's lead byte: bytes 61 C3 A9 with a limit of 2 keep only 61. The ellipsis comes on
  // top of maxBytes.
  if (cut > maxBytes) {
    cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string shown(text.substr(0, cut));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  if (cut < text.size()) shown += "\u2026";
  return shown;
}

}  // namespace ow
