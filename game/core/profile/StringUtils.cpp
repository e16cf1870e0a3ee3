/*
 * Converts int lists to and from underscore-joined text, and formats times and small Roman
 * numerals. Both list readers share one parser, which puts 0 in place of a bad piece and reports
 * it through a flag: StringToIntList ignores the flag, while TryStringToIntList rejects the list.
 */
#include "game/core/profile/StringUtils.h"

#include <charconv>

#include "engine/core/Format.h"

namespace ow::game {
namespace {

std::optional<int> ParsePiece(std::string_view piece) {
  // Accept a leading "+" as well as "-": both are valid signed decimal texts.
  if (piece.size() > 1 && piece[0] == '+' && piece[1] != '-') piece.remove_prefix(1);
  int value = 0;
  auto r = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // Parsing must use up the whole piece, so "12x" fails, as does a number beyond the int range.
  // "+-5" fails too, because its plus sign is left in place.
  if (piece.empty() || r.ec != std::errc() || r.ptr != piece.data() + piece.size()) return std::nullopt;
  return value;
}

// Parses every piece; `ok` turns false at the first piece that does not parse.
std::vector<int> Parse(std::string_view str, bool& ok) {
  std::vector<int> list;
  list.reserve(32);
  ok = true;
  if (str.empty()) return list;
  size_t start = 0;
  while (true) {
    size_t end = str.find('_', start);
    std::string_view piece = str.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::optional<int> value = ParsePiece(piece);
    if (!value) ok = false;
    list.push_back(value.value_or(0));
    // The last piece is handled before the loop ends, so "1_" yields 1 and then an empty piece,
    // which reads as 0 and clears ok.
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return list;
}

}  // namespace

std::string StringUtils::IntListToString(const std::vector<int>& list) {
  std::string text;
  text.reserve(32);
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += '_';
    text += std::to_string(list[i]);
  }
  return text;
}

std::vector<int> StringUtils::StringToIntList(std::string_view str) {
  bool ok = true;
  return Parse(str, ok);
}

std::optional<std::vector<int>> StringUtils::TryStringToIntList(std::string_view str) {
  bool ok = true;
  std::vector<int> list = Parse(str, ok);
  if (!ok) return std::nullopt;
  return list;
}

std::string StringUtils::TimeToFormat(int time) {
  if (time < 0) time = 0;
  if (time < 3600) return Format("{0:d2}:{1:d2}", time / 60, time % 60);
  // 3725 seconds gives 01:02:05: 3725 % 3600 is 125, and 125 / 60 is 2.
  return Format("{0:d2}:{1:d2}:{2:d2}", time / 3600, time % 3600 / 60, time % 60);
}

std::string StringUtils::NumeralToRoman(int numeral) {
  static const char* const ROMAN[] = {"0",  "I",   "II",   "III", "IV", "V",   "VI",   "VII",   "VIII", "IX", "X",
                                      "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX",  "XX"};
  if (numeral < 0 || numeral > 20) return "";
  return ROMAN[numeral];
}

}  // namespace ow::game
