/*
 * Checks how DataFile turns JSON into typed values and what it does when a value can't be had.
 * Fields are looked up by a path such as items[1].hp in an object parsed from memory, while the
 * loading test writes real files into a temporary directory. Each failed lookup must return the
 * caller's default and log one error line, so the tests compare both the value and the captured
 * log, clearing the log between checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/DataFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ow::game {
namespace {

// The value of big is above 2147483647, the largest 32-bit int, and mixed has a string among its
// numbers, so both are valid JSON that a typed read must still refuse.
const char* const SAMPLE = R"({
  "speed": 2.5,
  "count": 3,
  "big": 3000000000,
  "name": "wheel",
  "on": true,
  "tint": "#FF800040",
  "solid": "#00FF00",
  "items": [{"hp": 10}, {"hp": 20, "tags": ["a", "b"]}],
  "table": [1, 2, 3],
  "mixed": [1, "two", 3]
})";

class DataFileTest : public ::testing::Test {
 protected:
  DataFile Sample() { return DataFile("sample.json", nlohmann::json::parse(SAMPLE)); }
  test::LogCapture _logs;
};

TEST_F(DataFileTest, FieldsAreReadByPath) {
  DataFile f = Sample();
  EXPECT_EQ(f.Read<int>("count", 0), 3);
  EXPECT_EQ(f.Read<float>("speed", 0), 2.5f);
  EXPECT_EQ(f.Read<float>("count", 0), 3.0f) << "a whole number is a number too";
  EXPECT_EQ(f.Read<std::string>("name", ""), "wheel");
  EXPECT_TRUE(f.Read<bool>("on", false));
  EXPECT_EQ(f.Read<int>("items[1].hp", 0), 20);
  EXPECT_EQ(f.Read<std::string>("items[1].tags[1]", ""), "b");
  EXPECT_EQ(f.Read<std::vector<int>>("table", {}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(f.Read<Color>("tint", Color::White()), Color::FromHex(0xFF800040));
  // Six hex digits carry no alpha, and the colour comes out opaque.
  EXPECT_EQ(f.Read<Color>("solid", Color::White()), Color(0, 1, 0, 1));
  EXPECT_EQ(f.Count("items"), 2u);
  EXPECT_TRUE(_logs.Errors().empty());
}

TEST_F(DataFileTest, AMissingOrMistypedFieldGivesTheDefaultAndOneLineNamingIt) {
  struct Case {
    const char* path;
    const char* error;
  };
  const Case ints[] = {
      {"nothing", "DataFile: sample.json: field \"nothing\" is missing; using the default"},
      {"items[2].hp", "DataFile: sample.json: field \"items[2].hp\" is missing; using the default"},
      {"items[0].dmg", "DataFile: sample.json: field \"items[0].dmg\" is missing; using the default"},
      {"speed", "DataFile: sample.json: field \"speed\" is not an integer; using the default"},
      {"big", "DataFile: sample.json: field \"big\" is not an integer; using the default"},
      {"name", "DataFile: sample.json: field \"name\" is not an integer; using the default"},
      {"name.inner", "DataFile: sample.json: field \"name.inner\" is missing; using the default"},
  };
  DataFile f = Sample();
  // The sample holds no -7, so getting it back shows that the default was used and not a converted
  // value such as 2 for speed.
  for (const Case& c : ints) {
    _logs.Clear();
    EXPECT_EQ(f.Read<int>(c.path, -7), -7) << c.path;
    EXPECT_EQ(_logs.Errors(), std::vector<std::string>{c.error});
  }
  _logs.Clear();
  EXPECT_EQ(f.Read<std::vector<int>>("mixed", {9}), std::vector<int>{9});
  EXPECT_EQ(f.Read<Color>("name", Color::Black()), Color::Black());
  EXPECT_EQ(f.Read<bool>("count", false), false);
  EXPECT_EQ(f.Count("table[0]"), 0u);
  // One error for each of the four calls above: a single bad element rejects the whole array, and
  // counting a number gives 0 and is logged too.
  EXPECT_EQ(_logs.Errors().size(), 4u);

  _logs.Clear();
  EXPECT_EQ(f.ReadOptional<int>("absent", 5), 5);
  EXPECT_TRUE(_logs.Errors().empty()) << "an absent optional field is not an error";
}

TEST_F(DataFileTest, AMissingOrMalformedFileIsOneLineAndSilentDefaults) {
  // Each stream is a temporary that closes at the end of its statement, so the text is on disk
  // before LoadPath reads it.
  test::TempDir dir;
  { std::ofstream(dir.File("broken.json")) << "{\n  \"a\": 1,\n  \"b\": ]\n}"; }
  { std::ofstream(dir.File("good.json")) << "// tuned by hand\n{ \"a\": 1 }"; }

  EXPECT_FALSE(DataFile::LoadPath(dir.File("broken.json"), "broken.json").has_value());
  ASSERT_EQ(_logs.Errors().size(), 1u);
  // The stray bracket stands on the third line of the text, after the brace and the line of a.
  EXPECT_EQ(_logs.Errors()[0], "DataFile: broken.json is not valid JSON (line 3); using the defaults");

  _logs.Clear();
  EXPECT_FALSE(DataFile::LoadPath(dir.File("absent.json"), "absent.json").has_value());
  ASSERT_EQ(_logs.Errors().size(), 1u);
  EXPECT_NE(_logs.Errors()[0].find("absent.json is missing"), std::string::npos);

  // The leading comment line is not standard JSON, yet the file must load.
  auto good = DataFile::LoadPath(dir.File("good.json"), "good.json");
  ASSERT_TRUE(good.has_value());
  EXPECT_EQ(DataFile::Read<int>(*good, "good.json", "a", 0), 1);

  _logs.Clear();
  // Built from a name alone, the object has no data, and reads give defaults without logging.
  DataFile unloaded("absent.json");
  EXPECT_EQ(unloaded.Read<int>("a", 4), 4);
  EXPECT_EQ(unloaded.Count("list"), 0u);
  EXPECT_TRUE(_logs.Errors().empty());
}

}  // namespace
}  // namespace ow::game
