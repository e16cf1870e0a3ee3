/*
 * Turns the text cells of one table row into strings, numbers, flags, time spans and lists. The
 * map readers look a key up, then hand the cell to helpers that trim it, parse it strictly and
 * give back nothing or an error code; the public methods do the logging. A returned false means an
 * optional value was absent or empty; a required or malformed value is logged and still returns
 * true, so the result is no proof of success. What a field holds after a failure differs by type:
 * numbers and flags keep their old value, time spans become zero.
 */
#include "game/meta/ParsingUtils.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ow::game {
namespace {

// Built on first use. The keys are views of string literals, which live as long as the program.
// Lookup is exact, so "True" is not found here.
const std::unordered_map<std::string_view, bool>& BooleanStrings() {
  static const std::unordered_map<std::string_view, bool> strings = {
      {"true", true}, {"false", false}, {"yes", true}, {"no", false}};
  return strings;
}

constexpr char DECIMAL_SEPARATOR = '.';

// Keeps empty parts and does not trim: "a,,b" gives three parts, and an empty text gives one empty
// part. The parts are views into the caller's text and must not outlive it.
std::vector<std::string_view> SplitCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(',', start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Trims the text and takes off one leading sign; true for a minus.
bool TrimSign(std::string_view& text) {
  text = CSVTable::Trim(text);
  bool negative = false;
  // Takes one sign only, and leaves blanks after it in place, so callers that demand a digit next
  // reject "- 5" and "+-5".
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  return negative;
}

// [ws][+|-]digits[ws] into 32 bits.
std::optional<std::int32_t> ParseInteger(std::string_view text) {
  const bool negative = TrimSign(text);
  // from_chars accepts a minus of its own; without this check "--5" would be negated twice and
  // read as 5.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // Held in 64 bits because the sign is applied afterwards: "-2147483648" passes through
  // 2147483648, which 32 bits cannot hold.
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12x" and "1.5" are refused instead of being read as 12 and
  // 1.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<float> ParseDecimal(std::string_view text) {
  const bool negative = TrimSign(text);
  // Digits or a separator first: no second sign, no "inf" or "nan" in balance data.
  if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == DECIMAL_SEPARATOR))
    return std::nullopt;
  float value = 0;
  // from_chars ignores the locale and takes exponents, so "1e3" is 1000. It stops at a second
  // point, and the end check below then refuses "1.2.3".
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

// Drops a whole run of trailing signs, so "50%%" becomes "50". In "50 %" a blank is left at the
// end, which the number parsers trim.
bool RemovePercent(std::string& text) {
  if (text.empty() || text.back() != '%') return false;
  while (!text.empty() && text.back() == '%') text.pop_back();
  return true;
}

// The trimmed text of a number field with its "%" dropped (which sets `isPercent`);
// nothing for an absent or empty optional value.
std::optional<std::string> NumberText(std::optional<std::string_view> value, std::string_view key, bool& isPercent,
                                      bool isOptional) {
  std::string text(value ? CSVTable::Trim(*value) : std::string_view());
  if (text.empty()) {
    if (isOptional) return std::nullopt;
    // Execution goes on with the empty text, so the caller's parse fails too and logs its own
    // error.
    Log::Error("Value not specified for required field: " + std::string(key));
  }
  // The flag is set but never reset, so callers start it at false. The number is not scaled: "50%"
  // gives 50 with the flag set.
  if (RemovePercent(text)) isPercent = true;
  return text;
}

enum class SpanResult { Ok, BadFormat, Overflow };

// One run of digits; Overflow past `max`.
SpanResult Digits(std::string_view& text, std::int64_t max, std::int64_t& out) {
  size_t n = 0;
  out = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
    // With a `max` of 2147483647 and 214748364 read so far, a next digit 7 passes, since (max - 7)
    // / 10 is 214748364, while an 8 lowers the limit to 214748363 and overflows.
    const int digit = text[n] - '0';
    // Checked before the step, so a run up to `max` never leaves 64 bits.
    if (out > (max - digit) / 10) return SpanResult::Overflow;
    out = out * 10 + digit;
    ++n;
  }
  if (n == 0) return SpanResult::BadFormat;
  // The digits are consumed only on success; after an error `text` still starts at the run.
  text.remove_prefix(n);
  return SpanResult::Ok;
}

// Accepts [-]days or [-][days.]hours:minutes[:seconds[.fraction]], and writes `span` only on
// success. "1.02:30:15.5" is 1 day, 2 hours, 30 minutes and 15 seconds, or 95415 seconds, plus
// 5000000 ticks: 954155000000 ticks in all.
SpanResult ParseSpan(std::string_view text, ParsingUtils::TimeSpan& span) {
  constexpr std::int64_t MAX_DAYS = 10675199;  // what 64-bit ticks hold
  constexpr std::int64_t TICKS_PER_SECOND = 10000000;
  text = CSVTable::Trim(text);
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  std::int64_t first = 0, days = 0, hours = 0, minutes = 0, seconds = 0, ticks = 0;
  // The first number has no meaning until the next character is seen: alone or before a point it
  // counts days, before a colon hours. So "90" is ninety days.
  SpanResult r = Digits(text, std::numeric_limits<std::int32_t>::max(), first);
  if (r != SpanResult::Ok) return r;
  if (text.empty()) {
    days = first;
  } else {
    if (text.front() == '.') {
      days = first;
      text.remove_prefix(1);
      if ((r = Digits(text, std::numeric_limits<std::int32_t>::max(), hours)) != SpanResult::Ok) return r;
    } else {
      hours = first;
    }
    // A day count with a point must go on to hours and minutes, so "1.5" is a bad format and not a
    // day and a half.
    if (text.empty() || text.front() != ':') return SpanResult::BadFormat;
    text.remove_prefix(1);
    if ((r = Digits(text, std::numeric_limits<std::int32_t>::max(), minutes)) != SpanResult::Ok) return r;
    if (!text.empty() && text.front() == ':') {
      text.remove_prefix(1);
      if ((r = Digits(text, std::numeric_limits<std::int32_t>::max(), seconds)) != SpanResult::Ok) return r;
      if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        // The digits are kept as text because their value loses leading zeros: ".05" and ".5" both
        // read as 5, and only the length tells them apart.
        std::string_view fraction = text;
        std::int64_t unused = 0;
        if ((r = Digits(text, std::numeric_limits<std::int64_t>::max() / 10, unused)) != SpanResult::Ok) return r;
        size_t length = fraction.size() - text.size();
        if (length > 7) return SpanResult::Overflow;
        ticks = 0;
        // Pads on the right to seven digits, the size of a tick: ".5" becomes 5000000 and ".05"
        // becomes 500000.
        for (size_t i = 0; i < 7; ++i) ticks = ticks * 10 + (i < length ? fraction[i] - '0' : 0);
      }
    }
    if (!text.empty()) return SpanResult::BadFormat;
    // Nothing is carried over to the next unit: "1:90" is an overflow, not two and a half hours,
    // and "24:00" must be written as "1.00:00" or "1".
    if (hours > 23 || minutes > 59 || seconds > 59) return SpanResult::Overflow;
  }
  if (days > MAX_DAYS) return SpanResult::Overflow;
  std::int64_t total = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * TICKS_PER_SECOND + ticks;
  span = ParsingUtils::TimeSpan(negative ? -total : total);
  return SpanResult::Ok;
}

}  // namespace

void ParsingUtils::ReportKeyMissing(std::string_view key) {
  Log::Error("Key " + std::string(key) + " not present in data");
}

// Null means the column is absent, which callers keep apart from an empty cell. The pointer leads
// into `data` and holds only while that entry exists.
const std::string* ParsingUtils::Find(const RowMap& data, std::string_view key) {
  auto it = data.find(std::string(key));
  return it == data.end() ? nullptr : &it->second;
}

const std::string* ParsingUtils::FindOrReport(const RowMap& data, std::string_view key, bool isOptional) {
  const std::string* cell = Find(data, key);
  if (!cell && !isOptional) ReportKeyMissing(key);
  return cell;
}

// The cell is copied untrimmed, and an empty one is accepted silently. There is no optional form:
// an absent key is always logged and clears the field.
bool ParsingUtils::ReadString(const RowMap& data, std::string_view key, std::string& field) {
  const std::string* cell = Find(data, key);
  if (!cell) {
    ReportKeyMissing(key);
    field.clear();
    return true;
  }
  field = *cell;
  return true;
}

bool ParsingUtils::ReadStringArray(const RowMap& data, std::string_view key, std::vector<std::string>& field,
                                   bool isOptional) {
  const std::string* cell = Find(data, key);
  std::string_view text = cell ? CSVTable::Trim(*cell) : std::string_view();
  field.clear();
  if (cell && !text.empty()) {
    // The parts keep their inner blanks: "a, b" gives "a" and " b".
    for (std::string_view part : SplitCommas(text)) field.emplace_back(part);
    return true;
  }
  if (isOptional) return false;
  ReportKeyMissing(key);
  if (cell) field.emplace_back();  // the split of an empty cell
  return true;
}

bool ParsingUtils::ReadInt(const RowMap& data, std::string_view key, std::int32_t& field, bool isOptional) {
  const std::string* cell = FindOrReport(data, key, isOptional);
  // An absent cell leaves the field as the caller set it, so a default survives; an optional cell
  // that is present but empty sets it to 0 in ParseInt.
  if (!cell) return !isOptional;
  bool isPercent = false;
  return ParseInt(*cell, field, key, isPercent, isOptional);
}

bool ParsingUtils::ParseInt(std::optional<std::string_view> value, std::int32_t& field, std::string_view key,
                            bool& isPercent, bool isOptional) {
  std::optional<std::string> number = NumberText(value, key, isPercent, isOptional);
  if (!number) {
    field = 0;
    return false;
  }
  std::string& text = *number;
  if (std::optional<std::int32_t> parsed = ParseInteger(text)) {
    field = *parsed;
    return true;
  }
  // The field keeps its earlier value here, although true is returned.
  Log::Error("Invalid int value for field: key=" + std::string(key) + ", value=" + text);
  return true;
}

bool ParsingUtils::ReadBool(const RowMap& data, std::string_view key, bool& field, bool isOptional) {
  const std::string* cell = FindOrReport(data, key, isOptional);
  if (!cell) return !isOptional;
  std::string_view text = CSVTable::Trim(*cell);
  if (text.empty()) {
    // Unlike the number readers, this leaves the field untouched for an empty optional cell.
    if (isOptional) return false;
    Log::Error("Value not specified for required field: " + std::string(key));
  }
  auto named = BooleanStrings().find(text);
  if (named != BooleanStrings().end()) {
    field = named->second;
    return true;
  }
  // Any other whole number counts as a flag: "0" is false, "2" and "-1" are true.
  if (std::optional<std::int32_t> number = ParseInteger(text)) {
    field = *number != 0;
    return true;
  }
  Log::Error("Invalid boolean value for field: key=" + std::string(key) + ", value=" + std::string(text));
  return true;
}

bool ParsingUtils::ReadFloat(const RowMap& data, std::string_view key, float& field, bool isOptional) {
  const std::string* cell = FindOrReport(data, key, isOptional);
  if (!cell) return !isOptional;
  bool isPercent = false;
  return ReadFloat(*cell, field, key, isPercent, isOptional);
}

bool ParsingUtils::ReadFloat(std::optional<std::string_view> value, float& field, std::string_view key, bool& isPercent,
                             bool isOptional) {
  std::optional<std::string> number = NumberText(value, key, isPercent, isOptional);
  if (!number) {
    field = 0;
    return false;
  }
  std::string& text = *number;
  // Either mark is taken as the decimal point, so "1,5" is 1.5 and "1,234" is 1.234. Thousands
  // separators do not work: "1,234.5" becomes "1.234.5" and is refused.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == ',' || c == '.'; }, DECIMAL_SEPARATOR);
  if (std::optional<float> parsed = ParseDecimal(text)) {
    field = *parsed;
    return true;
  }
  Log::Error("Invalid float value for field: " + std::string(key) + ", value=" + text +
             ", system_decimal_separator=" + std::string(1, DECIMAL_SEPARATOR));
  return true;
}

bool ParsingUtils::ReadTimeSpan(const RowMap& data, std::string_view key, TimeSpan& field, bool isOptional) {
  const std::string* cell = Find(data, key);
  if (!cell) {
    // An absent span is set to zero even when optional, so a default placed in the field
    // beforehand is lost, unlike with ReadInt and ReadFloat.
    field = TimeSpan::zero();
    if (!isOptional) ReportKeyMissing(key);
    return !isOptional;
  }
  return ParseTimeSpan(*cell, field, key, isOptional);
}

bool ParsingUtils::ParseTimeSpan(std::optional<std::string_view> value, TimeSpan& field, std::string_view key,
                                 bool isOptional) {
  std::string_view text = value.value_or(std::string_view());
  // Tested before trimming: a cell of blanks passes as specified and is reported by ParseSpan as a
  // bad format, even when optional.
  if (text.empty()) {
    if (isOptional) {
      field = TimeSpan::zero();
      return false;
    }
    Log::Error("Value not specified for required field: " + std::string(key));
  }
  switch (ParseSpan(text, field)) {
    case SpanResult::Ok:
      return true;
    case SpanResult::BadFormat:
      Log::Error("Bad Format" + std::string(text));
      break;
    case SpanResult::Overflow:
      Log::Error("Overflow" + std::string(text));
      break;
  }
  // Both error cases break out to here, so a malformed span never leaves an old value behind.
  field = TimeSpan::zero();
  return true;
}

bool ParsingUtils::ReadIntArray(const RowMap& data, std::string_view key, std::vector<int>& field, bool isOptional) {
  const std::string* cell = Find(data, key);
  std::string_view text = cell ? CSVTable::Trim(*cell) : std::string_view();
  if (cell && !text.empty()) {
    field = ReadIntArray(text, key);
    return true;
  }
  // Absent and empty cells both end in an empty list; for a required key both are logged as
  // missing.
  field.clear();
  if (isOptional) return false;
  ReportKeyMissing(key);
  return true;
}

// A malformed entry is logged and left out, not replaced, so later values move up: "1,x,3" gives 1
// and 3. Callers cannot rely on positions matching the text. Percent signs at either end of an
// entry are dropped without being recorded.
std::vector<int> ParsingUtils::ReadIntArray(std::string_view text, std::string_view key) {
  std::vector<int> values;
  for (std::string_view part : SplitCommas(text)) {
    std::string_view number = part;
    while (!number.empty() && number.front() == '%') number.remove_prefix(1);
    while (!number.empty() && number.back() == '%') number.remove_suffix(1);
    if (std::optional<std::int32_t> value = ParseInteger(number))
      values.push_back(*value);
    else
      Log::Error("Invalid int value for field: key=" + std::string(key) + ", value=" + std::string(part));
  }
  return values;
}

}  // namespace ow::game
