#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ow::game {

// A point in UTC time, to the millisecond. The game keeps every date in UTC; texts
// without a zone are read as UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The UTC clock every cooldown uses: milliseconds and whole days since 0001-01-01 UTC.
class DateTimeUtils {
 public:
  static constexpr std::int64_t TICKS_IN_MILLIS = 10000;  // ticks of 100 ns
  static constexpr std::int64_t MILLISECONDS_IN_DAY = 86400000;
  static constexpr const char* FORMAT_YYYY_MM_DD = "yyyy-MM-dd";
  static constexpr const char* FORMAT_YYYY_MM_DD_HH_MM_SS = "yyyy-MM-dd HH:mm:ss";

  static std::int64_t CurrentTimeInMillisUTC();
  static int GetDayFrom0001YearUTC(DateTime date);
  static int GetNowDayFrom0001YearUTC();
  // Until the next UTC midnight: 1..86400000, never 0.
  static std::int64_t TimeTillNextDayUTC();
  static DateTime DayToDateUTC(int dayFrom0001Year);
  // Months outside 1..12 and days past a month's end roll over into the next ones.
  static DateTime MakeUTC(int year, int month, int day, int hours, int minutes, int seconds);
  static std::string ToYYYYMMDD(DateTime date);
  // "YYYY-MM-DD HH:MM:SS", read and written exactly.
  static std::string ToDateTimeText(DateTime date);
  // Exact parses of the two formats; std::nullopt for any other text or an invalid date.
  static std::optional<DateTime> FromYYYMMDD(std::string_view text);
  static std::optional<DateTime> FromDateTimeText(std::string_view text);
  static std::optional<DateTime> FromYYYYMMDD_UTC(std::string_view text);  // NOLINT(readability-identifier-naming)

  // The running engine's wall clock (which scripts, --clock and replays move); the
  // system clock where no engine runs (tools, the data check, before start-up).
  static DateTime Now();
  static std::int64_t ToMillisFrom0001(DateTime date);
  static DateTime FromMillisFrom0001(std::int64_t millis);
};

}  // namespace ow::game
