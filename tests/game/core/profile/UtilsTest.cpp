/*
 * Checks the text forms of integer lists, durations and Roman numerals, and the calendar and clock
 * helpers. The text tests are pure calls. The date tests run inside an engine, because the current
 * time comes from its wall clock while one is running. Dates and milliseconds are counted from
 * 0001-01-01, and the tests convert through that scale to place the clock at exact instants.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/core/profile/DateTimeUtils.h"
#include "game/core/profile/StringUtils.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

using Ints = std::vector<int>;

TEST(StringUtilsTest, ListsSurviveTheRoundTrip) {
  // Covers the empty list, repeated values and both ends of the int range. The lowest int is
  // written as a subtraction because the literal 2147483648 does not fit in an int.
  const Ints lists[] = {{}, {0}, {-1}, {1, 1, 1, 0, 0}, {2147483647, -2147483647 - 1, 0, 12}};
  for (const Ints& list : lists) {
    std::string text = StringUtils::IntListToString(list);
    EXPECT_EQ(StringUtils::StringToIntList(text), list) << text;
  }
  EXPECT_EQ(StringUtils::IntListToString({}), "");
  EXPECT_EQ(StringUtils::IntListToString({3, -1, 0}), "3_-1_0");
  EXPECT_EQ(StringUtils::StringToIntList("+4_-2"), (Ints{4, -2}));
}

TEST(StringUtilsTest, PiecesThatAreNotNumbersAreReported) {
  // One bad piece rejects the whole list: an empty piece from a stray separator, trailing
  // characters, an inner space, a number too large for an int, or a sign without digits.
  for (const char* bad : {"_", "1_", "_1", "1__2", "a", "1_2b", "1_ 2", "99999999999", "+-1", "-"}) {
    EXPECT_FALSE(StringUtils::TryStringToIntList(bad).has_value()) << bad;
  }
  // The lenient parser puts 0 in place of a bad piece, so the later numbers keep their positions.
  EXPECT_EQ(StringUtils::StringToIntList("5_x_7"), (Ints{5, 0, 7}));
  // Empty text is a valid empty list, unlike "_", which has two empty pieces.
  EXPECT_EQ(StringUtils::TryStringToIntList(""), Ints{});
}

TEST(StringUtilsTest, TimesAndNumeralsAreFormatted) {
  // Hours appear only from 3600 seconds on and do not wrap at a day: 90000 seconds is 25 hours.
  // Negative time reads as zero.
  const std::pair<int, const char*> times[] = {{0, "00:00"},       {75, "01:15"},      {3599, "59:59"},
                                               {3600, "01:00:00"}, {3725, "01:02:05"}, {90000, "25:00:00"},
                                               {-5, "00:00"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(StringUtils::TimeToFormat(seconds), text) << seconds;
  EXPECT_EQ(StringUtils::NumeralToRoman(0), "0");
  EXPECT_EQ(StringUtils::NumeralToRoman(4), "IV");
  EXPECT_EQ(StringUtils::NumeralToRoman(19), "XIX");
  EXPECT_EQ(StringUtils::NumeralToRoman(20), "XX");
  // Numerals stop at 20; 21 and negative numbers give an empty text, while 0 is printed as a
  // digit.
  EXPECT_EQ(StringUtils::NumeralToRoman(21), "");
  EXPECT_EQ(StringUtils::NumeralToRoman(-1), "");
}

class DateTimeUtilsTest : public test::EngineTest {
 protected:
  void SetNow(std::int64_t millis) { SetDate(DateTimeUtils::FromMillisFrom0001(millis)); }
};

TEST_F(DateTimeUtilsTest, TheClockCountsFromYearOne) {
  // 1970-01-01 is 719162 days after 0001-01-01.
  DateTime unixEpoch{};
  EXPECT_EQ(DateTimeUtils::ToMillisFrom0001(unixEpoch), 719162LL * DateTimeUtils::MILLISECONDS_IN_DAY);
  EXPECT_EQ(DateTimeUtils::GetDayFrom0001YearUTC(unixEpoch), 719162);
  // The last second of the first day still belongs to day 0, so day numbers round down.
  EXPECT_EQ(DateTimeUtils::GetDayFrom0001YearUTC(DateTimeUtils::MakeUTC(1, 1, 1, 23, 59, 59)), 0);
  EXPECT_EQ(DateTimeUtils::DayToDateUTC(719162), unixEpoch);

  auto systemMillis =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::int64_t fromYearOne = DateTimeUtils::CurrentTimeInMillisUTC() - 719162LL * DateTimeUtils::MILLISECONDS_IN_DAY;
  // The two clocks are read one after the other, so the check allows five seconds between them.
  EXPECT_NEAR(static_cast<double>(fromYearOne), static_cast<double>(systemMillis), 5000.0);
}

TEST_F(DateTimeUtilsTest, TimeTillNextDayIsNeverZero) {
  std::int64_t midnight = DateTimeUtils::ToMillisFrom0001(DateTimeUtils::MakeUTC(2026, 3, 1, 0, 0, 0));
  // At midnight exactly a whole day is left, not 0; one millisecond earlier, 1 is left. The result
  // therefore runs from 1 to 86400000.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {midnight, 86400000}, {midnight + 1, 86399999}, {midnight - 1, 1}, {midnight + 43200000, 43200000}};
  for (const auto& [now, left] : cases) {
    SetNow(now);
    EXPECT_EQ(DateTimeUtils::TimeTillNextDayUTC(), left) << now;
  }
  SetNow(midnight);
  EXPECT_EQ(DateTimeUtils::GetNowDayFrom0001YearUTC(), DateTimeUtils::GetDayFrom0001YearUTC(DateTimeUtils::Now()));
  SetNow(midnight - 1);
  EXPECT_EQ(DateTimeUtils::GetNowDayFrom0001YearUTC() + 1,
            DateTimeUtils::GetDayFrom0001YearUTC(DateTimeUtils::MakeUTC(2026, 3, 1, 0, 0, 0)));
}

// The running engine's wall clock: a move, forward or back as a player sets the phone's
// clock, is read from the next frame on; without an engine the system clock is read.
TEST_F(DateTimeUtilsTest, NowIsTheRunningEnginesClockMovedFromTheNextFrameOn) {
  const DateTime noon = DateTimeUtils::MakeUTC(2026, 3, 1, 12, 0, 0);
  SetDate(noon);
  EXPECT_EQ(DateTimeUtils::Now(), noon);
  const int day = DateTimeUtils::GetNowDayFrom0001YearUTC();

  GetEngine().GetWallClock().Move(std::chrono::hours{30});
  EXPECT_EQ(DateTimeUtils::Now(), noon) << "not before the next frame";
  Step();
  EXPECT_EQ(DateTimeUtils::Now(), noon + std::chrono::hours{30});
  EXPECT_EQ(DateTimeUtils::GetNowDayFrom0001YearUTC(), day + 1);
  // Noon plus 30 hours is 18:00 on the next day, which leaves 6 hours.
  EXPECT_EQ(DateTimeUtils::TimeTillNextDayUTC(), 6 * 3600000);

  // Two moves before one frame add up.
  GetEngine().GetWallClock().Move(-std::chrono::hours{72});
  GetEngine().GetWallClock().Move(std::chrono::milliseconds{1500});
  Step();
  // The clock stood at noon plus 30 hours; moving it back 72 hours gives noon minus 42, which is
  // 18:00 two days earlier.
  const DateTime back = noon - std::chrono::hours{42} + std::chrono::milliseconds{1500};
  EXPECT_EQ(DateTimeUtils::Now(), back);
  EXPECT_EQ(DateTimeUtils::GetNowDayFrom0001YearUTC(), day - 2);
  Step(3);
  EXPECT_EQ(DateTimeUtils::Now(), back) << "moved once";

  // Ends the engine early so that Now() falls back to the system clock. The test framework calls
  // TearDown again afterwards, so it has to bear a second call.
  TearDown();
  auto system = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
  EXPECT_LE(std::chrono::abs(DateTimeUtils::Now() - system), std::chrono::seconds{5});
}

TEST_F(DateTimeUtilsTest, DatesPrintAndParseInBothFormats) {
  DateTime date = DateTimeUtils::MakeUTC(2024, 2, 29, 7, 5, 9);
  EXPECT_EQ(DateTimeUtils::ToYYYYMMDD(date), "2024-02-29");
  EXPECT_EQ(DateTimeUtils::ToDateTimeText(date), "2024-02-29 07:05:09");
  EXPECT_EQ(DateTimeUtils::FromDateTimeText("2024-02-29 07:05:09"), date);
  EXPECT_EQ(DateTimeUtils::FromYYYMMDD("2024-02-29"), DateTimeUtils::MakeUTC(2024, 2, 29, 0, 0, 0));
  EXPECT_EQ(DateTimeUtils::FromYYYYMMDD_UTC("0001-01-01"), DateTimeUtils::DayToDateUTC(0));
  // MakeUTC carries a month of 13 into January of the next year, whereas the parser below refuses
  // the same month.
  EXPECT_EQ(DateTimeUtils::MakeUTC(2025, 13, 1, 0, 0, 0), DateTimeUtils::MakeUTC(2026, 1, 1, 0, 0, 0));

  // 2023 has no 29 February, and the fields must have their full width, with dashes and nothing
  // after them.
  for (const char* bad : {"2023-02-29", "2024-2-29", "2024-02-29 ", "24-02-29", "2024/02/29", "", "2024-13-01"}) {
    EXPECT_FALSE(DateTimeUtils::FromYYYMMDD(bad).has_value()) << bad;
  }
  for (const char* bad : {"2024-02-29 24:00:00", "2024-02-29 07:60:00", "2024-02-29T07:05:09", "2024-02-29 7:05:09"}) {
    EXPECT_FALSE(DateTimeUtils::FromDateTimeText(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace ow::game
