/*
 * Converts between UTC time points, millisecond and day counts from 0001-01-01, and fixed-width
 * date texts. The counts are offsets from one epoch constant, and the current-time helpers read
 * the clock through Now(). Parsing checks length, separators, digits and ranges, and reports
 * failure as nullopt.
 */
#include "game/core/profile/DateTimeUtils.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/WallClock.h"

namespace ow::game {
namespace {

using namespace std::chrono;

// 0001-01-01 00:00 UTC on the system clock.
const sys_days EPOCH_0001 = sys_days{year{1} / January / 1};

// Integer division truncates toward zero, which would put the millisecond before the epoch in day
// 0. Here -1 / 86400000 gives quotient 0 with remainder -1, the signs differ, and the result is
// -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  // Checked by hand because from_chars accepts a leading minus and stops quietly at the first
  // non-digit, reading "1x" as 1.
  for (size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  auto r = std::from_chars(text.data() + at, text.data() + at + digits, out);
  return r.ec == std::errc();
}

std::optional<DateTime> ParseDate(std::string_view text) {
  int y = 0, m = 0, d = 0;
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, m) || !ReadNumber(text, 8, 2, d)) return std::nullopt;
  year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
  // chrono accepts year 0, so it is refused separately; ok() rejects dates such as 2023-02-29.
  if (y < 1 || !ymd.ok()) return std::nullopt;
  return DateTime{sys_days{ymd}};
}

}  // namespace

DateTime DateTimeUtils::Now() {
  return Engine::Exists() ? Engine::Current().GetWallClock().Now() : WallClock::SystemNow();
}

std::int64_t DateTimeUtils::ToMillisFrom0001(DateTime date) { return (date - DateTime{EPOCH_0001}).count(); }

DateTime DateTimeUtils::FromMillisFrom0001(std::int64_t millis) { return DateTime{EPOCH_0001} + milliseconds{millis}; }

std::int64_t DateTimeUtils::CurrentTimeInMillisUTC() { return ToMillisFrom0001(Now()); }

int DateTimeUtils::GetDayFrom0001YearUTC(DateTime date) {
  return static_cast<int>(FloorDiv(ToMillisFrom0001(date), MILLISECONDS_IN_DAY));
}

int DateTimeUtils::GetNowDayFrom0001YearUTC() { return GetDayFrom0001YearUTC(Now()); }

std::int64_t DateTimeUtils::TimeTillNextDayUTC() {
  std::int64_t intoDay = CurrentTimeInMillisUTC() % MILLISECONDS_IN_DAY;
  // The remainder is negative for a clock before the epoch. At exact midnight intoDay is 0, so the
  // result is a whole day.
  if (intoDay < 0) intoDay += MILLISECONDS_IN_DAY;
  return MILLISECONDS_IN_DAY - intoDay;
}

DateTime DateTimeUtils::DayToDateUTC(int dayFrom0001Year) { return DateTime{EPOCH_0001 + days{dayFrom0001Year}}; }

DateTime DateTimeUtils::MakeUTC(int y, int mo, int d, int h, int mi, int s) {
  // Month 14 gives months0 13, yearShift 1 and m 2, February of the next year; month 0 gives -1,
  // -1 and 12, December of the year before.
  std::int64_t months0 = std::int64_t{mo} - 1;
  std::int64_t yearShift = FloorDiv(months0, 12);
  auto m = static_cast<unsigned>(months0 - 12 * yearShift + 1);
  sys_days first = sys_days{year{static_cast<int>(y + yearShift)} / month{m} / 1};
  // Days are added as a duration, so April 31 becomes May 1 and day 0 the last day of the previous
  // month.
  return DateTime{first + days{d - 1}} + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{s};
}

std::string DateTimeUtils::ToYYYYMMDD(DateTime date) {
  // Time points before 1970 are negative, and floor keeps them on their own day where a truncating
  // cast would move them to the next.
  year_month_day ymd{floor<days>(date)};
  return Format("{0:d4}-{1:d2}-{2:d2}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
}

std::string DateTimeUtils::ToDateTimeText(DateTime date) {
  sys_days dayStart = floor<days>(date);
  hh_mm_ss time{floor<seconds>(date - dayStart)};
  return Format("{0} {1:d2}:{2:d2}:{3:d2}", ToYYYYMMDD(date), time.hours().count(), time.minutes().count(),
                time.seconds().count());
}

std::optional<DateTime> DateTimeUtils::FromYYYMMDD(std::string_view text) {
  if (text.size() != 10) return std::nullopt;
  return ParseDate(text);
}

std::optional<DateTime> DateTimeUtils::FromDateTimeText(std::string_view text) {
  int h = 0, mi = 0, s = 0;
  if (text.size() != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
  std::optional<DateTime> date = ParseDate(text.substr(0, 10));
  if (!date || !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) || !ReadNumber(text, 17, 2, s))
    return std::nullopt;
  // Upper bounds are enough, since ReadNumber admits no minus sign.
  if (h > 23 || mi > 59 || s > 59) return std::nullopt;
  return *date + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{s};
}

std::optional<DateTime> DateTimeUtils::FromYYYYMMDD_UTC(std::string_view text) { return FromYYYMMDD(text); }

}  // namespace ow::game
