/*
 * Feeds ParsingUtils table cells and loose strings and checks three things per call: the return
 * value, what is left in the field, and the error lines caught by the log capture. The return
 * value does not tell success: bad text still returns true, and false means that an optional value
 * was absent or blank. Table-driven tests clear the log and reset the field before each case, so
 * that one case cannot hide behind another. The last test runs the same readers over rows made by
 * CSVTable.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/meta/ParsingUtils.h"
#include "tests/support/LogCapture.h"

namespace ow::game {

// CollectOrbs holds 0, the value that missing or unknown enum text falls back to. Tests that must
// see this fallback start from LevelWin.
enum class TestAction { CollectOrbs = 0, LevelWin = 1, Nameless = 2, Renamed = 3, Alias = 4 };

// Each entry pairs a value with its code name and its data names. Nameless has no data name, which
// leaves WriteEnum nothing to return. Alias and Renamed both claim "shared": Alias has the larger
// value, yet Renamed is listed last, so a rule of "last listed wins" would give Renamed and fail
// the test.
template <>
struct EnumNames<TestAction> {
  // The expected log lines carry this text, as in "Invalid TestAction: data=" and
  // "TestAction.Nameless".
  static constexpr const char* TYPE_NAME = "TestAction";
  // Listed out of value order on purpose.
  static constexpr std::array<EnumMember<TestAction>, 5> MEMBERS = {{
      {TestAction::LevelWin, "LevelWin", {"win_games"}},
      {TestAction::CollectOrbs, "CollectOrbs", {"collect_orbs"}},
      {TestAction::Nameless, "Nameless", {}},
      {TestAction::Alias, "Alias", {"shared"}},
      {TestAction::Renamed, "Renamed", {"shared"}},
  }};
};

namespace {

using Map = ParsingUtils::RowMap;
using Span = ParsingUtils::TimeSpan;

class ParsingUtilsTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object per test, but the cases of a loop share this one and
  // must clear it themselves.
  test::LogCapture _logs;
  // "count" is padded to show trimming, and "empty" holds spaces rather than nothing, to show that
  // a blank cell counts as absent.
  const Map _row{{"id", "5"}, {"count", " 3 "}, {"empty", "  "}, {"pct", "50%"}, {"word", "abc"}};
};

// A value that cannot be parsed leaves the field at 99, while an absent or empty optional one sets
// it to 0. Percent signs at the end are dropped and reported through the flag, however many there
// are: "50%%" gives 50. The range is exactly that of int: 2147483648 is one too many and is
// refused, while -2147483648 is the minimum and is taken.
TEST_F(ParsingUtilsTest, ParseIntStoresReportsAndFlags) {
  struct Case {
    std::optional<std::string_view> value;
    bool optional;
    int field;  // after, from 99
    bool result, percent;
    const char* error;  // the last error line, or ""
  } cases[] = {
      {"42", false, 42, true, false, ""},
      {" -7 ", false, -7, true, false, ""},
      {"+8", false, 8, true, false, ""},
      {"50%", false, 50, true, true, ""},
      {"50%%", false, 50, true, true, ""},
      {"abc", false, 99, true, false, "Invalid int value for field: key=k, value=abc"},
      {"2147483648", false, 99, true, false, "Invalid int value for field: key=k, value=2147483648"},
      {"-2147483648", false, std::numeric_limits<int>::min(), true, false, ""},
      {"1.5", false, 99, true, false, "Invalid int value for field: key=k, value=1.5"},
      {"", true, 0, false, false, ""},
      {std::nullopt, true, 0, false, false, ""},
      {" ", false, 99, true, false, "Invalid int value for field: key=k, value="},
  };
  for (const Case& c : cases) {
    _logs.Clear();
    // 99 is neither a parsed result nor the reset value of any case, so it tells "left alone" from
    // "set to 0".
    int field = 99;
    bool percent = false;
    EXPECT_EQ(ParsingUtils::ParseInt(c.value, field, "k", percent, c.optional), c.result) << c.value.value_or("null");
    EXPECT_EQ(field, c.field) << c.value.value_or("null");
    EXPECT_EQ(percent, c.percent) << c.value.value_or("null");
    std::vector<std::string> errors = _logs.Errors();
    // The conditional yields a std::string, so this compares text and not pointers. Looking at
    // just the last line lets a case log more than one.
    EXPECT_EQ(errors.empty() ? "" : errors.back(), c.error) << c.value.value_or("null");
  }
  // The log was cleared at the start of each turn, so this sees the last case alone, the required
  // " ". A blank required value thus logs this line besides the invalid int one. Adding a case at
  // the end of the table would break this check.
  EXPECT_TRUE(_logs.Contains("Value not specified for required field: k"));
}

// The eight readers agree on the return value and the log line but not on the field. Int, bool and
// float keep what they had; string, both arrays and the time span are emptied or zeroed; the enum
// goes to its value 0. The starting values all differ from the reset values, so either outcome
// shows.
TEST_F(ParsingUtilsTest, RequiredColumnsThatAreAbsentAreOneLineEach) {
  int number = 4;
  bool flag = true;
  float real = 2;
  std::string text = "x";
  std::vector<std::string> texts{"x"};
  std::vector<int> numbers{1};
  Span span{5};
  TestAction action = TestAction::LevelWin;
  EXPECT_TRUE(ParsingUtils::ReadInt(_row, "missing", number));
  EXPECT_TRUE(ParsingUtils::ReadBool(_row, "missing", flag));
  EXPECT_TRUE(ParsingUtils::ReadFloat(_row, "missing", real));
  EXPECT_TRUE(ParsingUtils::ReadString(_row, "missing", text));
  EXPECT_TRUE(ParsingUtils::ReadStringArray(_row, "missing", texts));
  EXPECT_TRUE(ParsingUtils::ReadIntArray(_row, "missing", numbers));
  EXPECT_TRUE(ParsingUtils::ReadTimeSpan(_row, "missing", span));
  EXPECT_TRUE(ParsingUtils::ReadEnum(_row, "missing", action));
  EXPECT_EQ(_logs.Errors(), std::vector<std::string>(8, "Key missing not present in data"));
  EXPECT_EQ(number, 4);
  EXPECT_TRUE(flag);
  EXPECT_EQ(real, 2);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(texts.empty());
  EXPECT_TRUE(numbers.empty());
  EXPECT_EQ(span, Span::zero());
  EXPECT_EQ(action, TestAction::CollectOrbs);

  // Optional ones are silent and say so.
  _logs.Clear();
  EXPECT_FALSE(ParsingUtils::ReadInt(_row, "missing", number, true));
  // This cell exists but holds spaces, and for an optional column that is the same as no cell.
  EXPECT_FALSE(ParsingUtils::ReadInt(_row, "empty", number, true));
  EXPECT_FALSE(ParsingUtils::ReadBool(_row, "empty", flag, true));
  EXPECT_FALSE(ParsingUtils::ReadFloat(_row, "missing", real, true));
  EXPECT_FALSE(ParsingUtils::ReadStringArray(_row, "empty", texts, true));
  EXPECT_FALSE(ParsingUtils::ReadIntArray(_row, "missing", numbers, true));
  EXPECT_FALSE(ParsingUtils::ReadTimeSpan(_row, "missing", span, true));
  EXPECT_TRUE(_logs.Errors().empty());
  // The optional path did reset the int, from 4 to 0, whereas the required path above left the 4
  // in place.
  EXPECT_EQ(number, 0);
  EXPECT_TRUE(flag) << "an empty optional bool leaves the field";
}

TEST_F(ParsingUtilsTest, ReadIntTrimsTheCell) {
  int count = 0;
  EXPECT_TRUE(ParsingUtils::ReadInt(_row, "count", count));
  EXPECT_EQ(count, 3);
  // This overload has no flag to report a percent sign, but it still accepts one and drops it.
  EXPECT_TRUE(ParsingUtils::ReadInt(_row, "pct", count));
  EXPECT_EQ(count, 50);
}

// Words match by exact case, so "True" is an error. Other text is read as an int after trimming,
// and anything but 0 is true, including " -1 ". Because the field starts at false, "no" and "0"
// differ from a refused cell just by the empty error text.
TEST_F(ParsingUtilsTest, ReadBoolTakesWordsAndNumbers) {
  struct Case {
    const char* cell;
    bool field;  // from false
    const char* error;
  } cases[] = {
      {"yes", true, ""},
      {"no", false, ""},
      {"true", true, ""},
      {"2", true, ""},
      {"0", false, ""},
      {" -1 ", true, ""},
      {"True", false, "Invalid boolean value for field: key=b, value=True"},
      {"", false, "Invalid boolean value for field: key=b, value="},
  };
  for (const Case& c : cases) {
    _logs.Clear();
    bool field = false;
    EXPECT_TRUE(ParsingUtils::ReadBool(Map{{"b", c.cell}}, "b", field)) << c.cell;
    EXPECT_EQ(field, c.field) << c.cell;
    std::vector<std::string> errors = _logs.Errors();
    EXPECT_EQ(errors.empty() ? "" : errors.back(), c.error) << c.cell;
  }
}

// A comma is turned into a point before parsing, so "0,25" and "0.25" both give 0.25. With
// "1,000.5" that makes two points, "1.000.5", which is refused, and the error line shows the
// changed text. "1e99" lies beyond the range of a float and is an error, not infinity; "NaN" is
// refused as well.
TEST_F(ParsingUtilsTest, ReadFloatTakesAPointOrACommaWhateverTheDevice) {
  struct Case {
    const char* value;
    float field;  // from 7
    bool percent;
    const char* error;
  } cases[] = {
      {"0,25", 0.25f, false, ""},
      {"0.25", 0.25f, false, ""},
      {" -1,5 ", -1.5f, false, ""},
      {"12.5%", 12.5f, true, ""},
      {".5", 0.5f, false, ""},
      {"3", 3, false, ""},
      {"1,000.5", 7, false, "Invalid float value for field: f, value=1.000.5, system_decimal_separator=."},
      {"NaN", 7, false, "Invalid float value for field: f, value=NaN, system_decimal_separator=."},
      {"1e99", 7, false, "Invalid float value for field: f, value=1e99, system_decimal_separator=."},
  };
  for (const Case& c : cases) {
    _logs.Clear();
    // No case expects 7 as a parsed result, so finding it afterwards means that the refused text
    // left the field alone.
    float field = 7;
    bool percent = false;
    EXPECT_TRUE(ParsingUtils::ReadFloat(std::string_view(c.value), field, "f", percent)) << c.value;
    EXPECT_FLOAT_EQ(field, c.field) << c.value;
    EXPECT_EQ(percent, c.percent) << c.value;
    std::vector<std::string> errors = _logs.Errors();
    EXPECT_EQ(errors.empty() ? "" : errors.back(), c.error) << c.value;
  }
}

// A lone number counts days; otherwise the form is days, a point, hours, minutes, then seconds
// with up to seven decimals. One unit of Span is 100 ns, so 0.1234567 s is Span(1234567). A good
// shape with a part out of range logs "Overflow", a wrong shape logs "Bad Format", and both zero
// the span. A day has 864,000,000,000 units and a signed 64-bit count ends near 10675199.1 days,
// so 10675200 overflows. In "-0:10" the sign holds although the hours are 0.
TEST_F(ParsingUtilsTest, TimeSpansInTheInvariantForm) {
  using std::chrono::hours;
  using std::chrono::milliseconds;
  using std::chrono::minutes;
  using std::chrono::seconds;
  struct Case {
    const char* value;
    Span span;
    const char* error;
  } cases[] = {
      {"2", hours(48), ""},
      {"01:30", minutes(90), ""},
      {" 1.02:03:04 ", hours(26) + minutes(3) + seconds(4), ""},
      {"00:00:01.5", milliseconds(1500), ""},
      {"-0:10", -minutes(10), ""},
      {"0:0:0.1234567", Span(1234567), ""},
      {"24:00", Span::zero(), "Overflow24:00"},
      {"0:60", Span::zero(), "Overflow0:60"},
      {"0:0:0.12345678", Span::zero(), "Overflow0:0:0.12345678"},
      {"0:0:0.9223372036854775808", Span::zero(), "Overflow0:0:0.9223372036854775808"},
      {"99999999999999999999", Span::zero(), "Overflow99999999999999999999"},
      {"10675200", Span::zero(), "Overflow10675200"},
      {"1:2:3:4", Span::zero(), "Bad Format1:2:3:4"},
      {"abc", Span::zero(), "Bad Formatabc"},
      {"1.5", Span::zero(), "Bad Format1.5"},
      {"12:", Span::zero(), "Bad Format12:"},
  };
  for (const Case& c : cases) {
    _logs.Clear();
    // A start other than zero shows that a failure really resets the span.
    Span span{77};
    EXPECT_TRUE(ParsingUtils::ParseTimeSpan(std::string_view(c.value), span, "t")) << c.value;
    EXPECT_EQ(span, c.span) << c.value;
    std::vector<std::string> errors = _logs.Errors();
    EXPECT_EQ(errors.empty() ? "" : errors.back(), c.error) << c.value;
  }
  Span span{77};
  EXPECT_FALSE(ParsingUtils::ParseTimeSpan(std::string_view(""), span, "t", true));
  EXPECT_EQ(span, Span::zero());
}

// The cell is trimmed as a whole before it is split, so the outer spaces go but " y" keeps its
// own. Two commas in a row give an empty part.
TEST_F(ParsingUtilsTest, ArraysSplitAtCommas) {
  std::vector<std::string> texts;
  EXPECT_TRUE(ParsingUtils::ReadStringArray(Map{{"a", " x, y,,z "}}, "a", texts));
  EXPECT_EQ(texts, (std::vector<std::string>{"x", " y", "", "z"})) << "parts are not trimmed";
  EXPECT_TRUE(ParsingUtils::ReadStringArray(Map{{"a", " "}}, "a", texts));
  // Splitting a blank cell gives one empty string, not an empty array. A missing key, by contrast,
  // leaves the array empty.
  EXPECT_EQ(texts, std::vector<std::string>{""});
  EXPECT_TRUE(_logs.Contains("Key a not present in data")) << "a required empty cell";

  _logs.Clear();
  // Int parts are trimmed one by one, and a percent sign is dropped at the front too: "%30%" gives
  // 30.
  EXPECT_EQ(ParsingUtils::ReadIntArray("10%, 20,%30%,-4"), (std::vector<int>{10, 20, 30, -4}));
  EXPECT_TRUE(_logs.Errors().empty());
  std::vector<int> numbers;
  // Parts that do not parse are left out and logged, so positions in the result need not match
  // positions in the cell: the 2 is the fourth part but the second number.
  EXPECT_TRUE(ParsingUtils::ReadIntArray(Map{{"n", "1,,x,2"}}, "n", numbers));
  EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(_logs.Errors(), (std::vector<std::string>{"Invalid int value for field: key=n, value=",
                                                      "Invalid int value for field: key=n, value=x"}));
}

// ParseEnum matches a data name exactly. Different case, a leading space or empty text gives the
// value 0 and one error line.
TEST_F(ParsingUtilsTest, EnumerationsByTheirDataNames) {
  EXPECT_EQ(ParsingUtils::ParseEnum<TestAction>("win_games"), TestAction::LevelWin);
  EXPECT_EQ(ParsingUtils::ParseEnum<TestAction>("shared"), TestAction::Alias) << "the later member by value wins";
  EXPECT_TRUE(_logs.Errors().empty());
  for (const char* bad : {"Win_Games", " win_games", ""}) {
    _logs.Clear();
    EXPECT_EQ(ParsingUtils::ParseEnum<TestAction>(bad), TestAction::CollectOrbs) << bad;
    EXPECT_EQ(_logs.Errors(), std::vector<std::string>{std::string("Invalid TestAction: data=") + bad});
  }

  EXPECT_EQ(ParsingUtils::WriteEnum(TestAction::LevelWin), "win_games");
  _logs.Clear();
  EXPECT_EQ(ParsingUtils::WriteEnum(TestAction::Nameless), std::nullopt);
  EXPECT_TRUE(_logs.Contains("Enum value TestAction.Nameless has no name"));

  // The values come back in ascending order, not in the order of MEMBERS.
  EXPECT_EQ(ParsingUtils::GetEnumValues<TestAction>(),
            (std::vector<TestAction>{TestAction::CollectOrbs, TestAction::LevelWin, TestAction::Nameless,
                                     TestAction::Renamed, TestAction::Alias}));
  TestAction action = TestAction::CollectOrbs;
  EXPECT_TRUE(ParsingUtils::ReadEnum(Map{{"type", "win_games"}}, "type", action));
  EXPECT_EQ(action, TestAction::LevelWin);
}

TEST_F(ParsingUtilsTest, ATaskRowReadsAsTheDailyTasksReadIt) {
  // The second row is one cell short, and the line end after it must not produce a third row. The
  // padded " win_games " has to lose its spaces on the way, since ParseEnum itself refuses them.
  CSVTable table("id;type;count\r\n5; win_games ;3\r\n7;play_games\r\n");
  CSVTable::RowMaps rows = table.GetAll();
  // An ASSERT, because the code below indexes both rows and must not run with fewer.
  ASSERT_EQ(rows.size(), 2u);
  int id = 0, count = 0;
  TestAction type = TestAction::CollectOrbs;
  ParsingUtils::ReadInt(rows[0].second, "id", id);
  ParsingUtils::ReadInt(rows[0].second, "count", count);
  ParsingUtils::ReadEnum(rows[0].second, "type", type);
  EXPECT_EQ(id, 5);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(type, TestAction::LevelWin);
  EXPECT_TRUE(_logs.Errors().empty());

  ParsingUtils::ReadInt(rows[1].second, "count", count);
  // The log has not been cleared since the start, so this also shows that the short row gave one
  // line and no more.
  EXPECT_EQ(_logs.Errors(), std::vector<std::string>{"Key count not present in data"});
}

}  // namespace
}  // namespace ow::game
