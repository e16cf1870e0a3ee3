/*
 * Parses small JSON texts against one shared rule table and compares both the values read and the
 * exact error lines logged. Bad fields must cost only themselves: each gives its default and a
 * line naming the file, the field and the reason. Problems are logged when a field is read, so the
 * order of the getter calls in a test decides the order of the expected lines. A text that cannot
 * be loaded at all logs one line, and its fields then read as defaults without further noise.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/data/DataFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ow {
namespace {

// A path with [] describes a field inside every element of a list, and the getter's second
// argument picks the element. The unit of maxLength depends on the type: bytes for a text,
// elements for an array. "many" allows a million elements, so the large array test meets range
// errors and not the length limit.
constexpr DataRule RULES[] = {
    {.field = "count", .type = DataType::Int, .min = 0, .max = 100, .defaultValue = 7},
    {.field = "speed", .type = DataType::Number, .min = 0, .max = 10, .defaultValue = 1.5},
    {.field = "on", .type = DataType::Bool, .defaultValue = 1},
    {.field = "name", .type = DataType::Text, .defaultText = "wheel", .maxLength = 8},
    {.field = "tint", .type = DataType::Color, .defaultText = "#000000"},
    {.field = "table", .type = DataType::Ints, .min = 0, .max = 9, .defaultValue = 0, .maxLength = 4},
    {.field = "tags", .type = DataType::Texts, .maxLength = 3},
    {.field = "items", .type = DataType::List, .maxLength = 3},
    {.field = "items[].hp", .type = DataType::Int, .min = 1, .max = 50, .defaultValue = 1},
    {.field = "items[].note", .type = DataType::Text, .maxLength = 8, .optional = true},
    {.field = "many", .type = DataType::Ints, .min = 0, .max = 1, .maxLength = 1000000},
};

DataFile Parse(const std::string& text) { return DataFile::Parse(text, "sample.json", RULES); }

class DataFileTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so lines captured in one test do not leak
  // into the next.
  test::LogCapture _logs;
};

TEST_F(DataFileTest, GoodFieldsReadAsWritten) {
  DataFile f = Parse(R"({
    // tuned by hand
    "count": 3, "speed": 2.5, "on": false, "name": "pick", "tint": "#FF800040",
    "table": [1, 2, 9], "tags": ["a", "b"], "items": [{"hp": 10}, {"hp": 20, "note": "x"}]
  })");
  EXPECT_EQ(f.Int("count"), 3);
  EXPECT_EQ(f.Number("speed"), 2.5);
  EXPECT_FALSE(f.Bool("on"));
  EXPECT_EQ(f.Text("name"), "pick");
  EXPECT_EQ(f.ColorValue("tint"), Color::FromHex(0xFF800040));
  EXPECT_EQ(f.Ints("table"), (std::vector<int>{1, 2, 9}));
  EXPECT_EQ(f.Texts("tags"), (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(f.Size("items"), 2u);
  // Index 1 is the second element of "items", whose hp is 20.
  EXPECT_EQ(f.Int("items[].hp", 1), 20);
  EXPECT_EQ(f.Text("items[].note", 0), "") << "an absent optional field is silent";
  EXPECT_TRUE(_logs.Errors().empty());
}

TEST_F(DataFileTest, ABadFieldGivesItsDefaultAndOneLineNamingFileFieldAndRange) {
  struct Case {
    std::string text;
    std::string error;
  };
  // 2147483648 is one more than a 32-bit int can hold, and must be reported as written and not
  // wrapped to a negative number. Numbers too large for a double, whether written as 1e999 or as
  // 400 digits, are held at the largest finite double with their sign kept, so they fail the
  // ordinary range check.
  const Case cases[] = {
      {R"({})", "DataFile: sample.json: field \"count\" is missing; using the default 7"},
      {R"({"count": "3"})", "DataFile: sample.json: field \"count\" is not an integer; using the default 7"},
      {R"({"count": 2.5})", "DataFile: sample.json: field \"count\" is not an integer; using the default 7"},
      {R"({"count": -1})", "DataFile: sample.json: field \"count\" is -1, outside 0..100; using the default 7"},
      {R"({"count": 2147483648})",
       "DataFile: sample.json: field \"count\" is 2147483648, outside 0..100; using the default 7"},
      {R"({"count": 1e999})",
       "DataFile: sample.json: field \"count\" is 1.79769e+308, outside 0..100; using the default 7"},
      {R"({"count": -1e999})",
       "DataFile: sample.json: field \"count\" is -1.79769e+308, outside 0..100; using the default 7"},
      {std::string(R"({"count": )") + std::string(400, '9') + "}",
       "DataFile: sample.json: field \"count\" is 1.79769e+308, outside 0..100; using the default 7"},
  };
  for (const Case& c : cases) {
    _logs.Clear();
    EXPECT_EQ(Parse(c.text).Int("count"), 7) << c.text;
    // Comparing the whole list also proves that nothing else was logged: the other fields are
    // missing from these texts too, but stay silent because they are not read.
    EXPECT_EQ(_logs.Errors(), std::vector<std::string>{c.error}) << c.text;
  }
}

TEST_F(DataFileTest, EveryTypeFallsBackToItsDefault) {
  DataFile f = Parse(R"({
    "speed": 1e300, "on": 1, "name": "much too long", "tint": "red",
    "table": [1, "x", 12, 3, 4, 5], "tags": "a", "items": [{"hp": 0}, 5]
  })");
  EXPECT_EQ(f.Number("speed"), 1.5);
  EXPECT_TRUE(f.Bool("on"));
  EXPECT_EQ(f.Text("name"), "wheel");
  EXPECT_EQ(f.ColorValue("tint"), Color(0, 0, 0, 1));
  // Of [1, "x", 12, 3, 4, 5] the first four are kept: 1 passes, "x" is no integer and 12 is above
  // 9, so both become 0, and 3 passes.
  EXPECT_EQ(f.Ints("table"), (std::vector<int>{1, 0, 0, 3})) << "bad elements take the default; the rest is cut";
  EXPECT_TRUE(f.Texts("tags").empty());
  // The 5 is not an object but still counts as an element, so the indexes of its neighbours do not
  // shift. Its hp then reads as missing.
  ASSERT_EQ(f.Size("items"), 2u);
  EXPECT_EQ(f.Int("items[].hp", 0), 1);
  EXPECT_EQ(f.Int("items[].hp", 1), 1);
  // The lines stand in the order of the reads above. The array's length complaint comes before
  // those about its elements.
  const std::vector<std::string> expected = {
      "DataFile: sample.json: field \"speed\" is 1e+300, outside 0..10; using the default 1.5",
      "DataFile: sample.json: field \"on\" is not true or false; using the default true",
      "DataFile: sample.json: field \"name\" is longer than 8 bytes; using the default \"wheel\"",
      "DataFile: sample.json: field \"tint\" is not a colour text #RRGGBB or #RRGGBBAA; using the default #000000",
      "DataFile: sample.json: field \"table\" holds 6 elements, more than 4; reading the first 4",
      "DataFile: sample.json: field \"table[1]\" is not an integer; using the default 0",
      "DataFile: sample.json: field \"table[2]\" is 12, outside 0..9; using the default 0",
      "DataFile: sample.json: field \"tags\" is not an array of texts; using the default (empty)",
      "DataFile: sample.json: field \"items[1]\" is not an object; using the defaults",
      "DataFile: sample.json: field \"items[0].hp\" is 0, outside 1..50; using the default 1",
      "DataFile: sample.json: field \"items[1].hp\" is missing; using the default 1",
  };
  EXPECT_EQ(_logs.Errors(), expected);
}

TEST_F(DataFileTest, AHugeNumberCostsOnlyItsOwnField) {
  // 1e999 is valid JSON syntax but does not fit a double. It must not make the whole file fail to
  // load, so the field after it is checked as well.
  DataFile f = Parse(R"({"speed": 1e999, "count": 4, "name": "1e999"})");
  ASSERT_TRUE(f.IsLoaded());
  EXPECT_EQ(f.Number("speed"), 1.5);
  EXPECT_EQ(f.Int("count"), 4);
  EXPECT_EQ(f.Text("name"), "1e999") << "numbers inside texts stay as written";
}

TEST_F(DataFileTest, ManyProblemsPrintAScreenfulAndTheirCount) {
  std::string text = R"({"many": [)";
  // Each 5 lies outside 0..1, so the array yields exactly one problem per element.
  for (int i = 0; i < 100000; ++i) text += i ? ",5" : "5";
  text += "]}";
  // The counter is shared by all DataFile objects in the process, so only the difference belongs
  // to this test.
  const std::size_t before = DataFile::TotalProblems();
  {
    // The inner block destroys f before the log is examined, so the closing count line is expected
    // to be there by then.
    DataFile f = Parse(text);
    EXPECT_EQ(f.Ints("many").size(), 100000u);
  }
  EXPECT_EQ(DataFile::TotalProblems() - before, 100000u);
  std::vector<std::string> errors = _logs.Errors();
  // MAX_LINES single problems plus the closing line. With 100,000 problems and 99,980 left over,
  // 20 were printed one by one.
  ASSERT_EQ(errors.size(), DataFile::MAX_LINES + 1);
  EXPECT_EQ(errors.back(), "DataFile: sample.json: … and 99,980 more problems in sample.json");
}

TEST_F(DataFileTest, AFileThatDoesNotLoadIsOneLineAndSilentDefaults) {
  test::TempDir dir;
  { std::ofstream(dir.File("broken.json")) << "{\n  \"count\": 1,\n  \"name\": ]\n}"; }
  struct Case {
    std::string path;
    std::string text;  // used instead of the path when not empty
    std::string error;
  };
  const Case cases[] = {
      {dir.File("broken.json"), "", "DataFile: sample.json is not valid JSON (line 3); using the defaults"},
      {dir.File("absent.json"), "",
       "DataFile: sample.json is missing or unreadable (" + dir.File("absent.json") + "); using the defaults"},
      {"", std::string(100000, '[') + std::string(100000, ']'),
       "DataFile: sample.json nests deeper than 64 levels; using the defaults"},
      {"", std::string(DataFile::MAX_FILE_BYTES + 1, ' '),
       "DataFile: sample.json is larger than 16777216 bytes; using the defaults"},
  };
  for (const Case& c : cases) {
    _logs.Clear();
    DataFile f = c.text.empty() ? DataFile::OpenPath(c.path, "sample.json", RULES) : Parse(c.text);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(f.Int("count"), 7);
    EXPECT_EQ(f.Size("items"), 0u);
    // Checked after the reads, so it also shows that falling back to defaults on an unloaded file
    // adds no lines of its own.
    EXPECT_EQ(_logs.Errors(), std::vector<std::string>{c.error});
  }
}

}  // namespace
}  // namespace ow
