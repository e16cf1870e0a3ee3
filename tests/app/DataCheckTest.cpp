/*
 * Runs the built game binary with `--validate-data` over a damaged copy of the assets and compares
 * its exit code and printed lines with what each kind of damage must give. The fixture makes the
 * copy, a test overwrites files in it, `Check` runs the process and collects its standard output,
 * and `Has` looks for a piece of text in the result. Tests that loop over cases share one copy, so
 * each round puts back or overwrites what the round before changed. The last test starts no
 * process: it compares the rule tables the code generates with the written document.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/DataCheck.h"
#include "tests/support/TempDir.h"

namespace ow::app {
namespace {

namespace fs = std::filesystem;

// `exitCode` stays -1 when the pipe could not be opened or the command did not exit normally,
// which matches neither the 0 nor the 1 the tests expect.
struct CheckRun {
  int exitCode = -1;
  std::vector<std::string> lines;
};

// The real `orewheel --validate-data` over a copy of the shipped data in which one file
// is replaced, so what the game and the check read is what a modder would ship.
class DataCheckTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so damage done in one test does not
  // reach the next and the source assets are only read.
  DataCheckTest() {
    fs::copy(OREWHEEL_SOURCE_ASSETS, _assets.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  // `file` is relative to `data/`; files in other asset folders are written by the tests
  // themselves. The stream is a temporary that closes at the end of the statement, so the text is
  // on disk before a following `Check` starts the process.
  void Write(const std::string& file, const std::string& text) {
    std::ofstream(fs::path(_assets.Path()) / "data" / file, std::ios::binary | std::ios::trunc) << text;
  }

  CheckRun Check() {
    // The variables are set in front of the command, so they hold for this one process and leave
    // the environment of the test alone. Standard error is dropped: the tests count lines and look
    // at the last one, and log output mixed in would upset both.
    std::string command = "OREWHEEL_ASSETS='" + _assets.Path() + "' SDL_AUDIODRIVER=dummy '" +
                          std::string(OREWHEEL_BINARY) + "' --validate-data 2>/dev/null";
    CheckRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string text;
    char buffer[4096];
    // Reads until the process closes its end, before `pclose` waits for it. Waiting first could
    // hang, since a process with more output than the pipe holds blocks until someone reads.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    int status = pclose(pipe);
    // `pclose` gives a wait status, not an exit code: an exit with 1 usually arrives as 256 and
    // has to be unpacked.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(text);
    // `getline` adds no empty entry after the final line break, so `lines.back()` is the last
    // printed line, where the tests expect the total.
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
  }

  // A match anywhere in a line is enough, so expected texts can leave out a prefix such as
  // `DataFile: ` or stop before the part about the default.
  static bool Has(const CheckRun& run, const std::string& text) {
    for (const std::string& line : run.lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  test::TempDir _assets;
};

TEST_F(DataCheckTest, TheShippedDataHasNoProblems) {
  CheckRun run = Check();
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 1u) << run.lines[0];
  EXPECT_EQ(run.lines[0], "data check: 0 problems in " + _assets.Path());
}

TEST_F(DataCheckTest, EveryBadFieldIsOneLineAndAFailure) {
  struct Case {
    const char* file;
    std::string text;
    const char* line;  // part of the line that must be printed
  };
  // A double ends near 1.8e308, a number of 309 digits, so 400 nines cannot be held. The expected
  // line shows such a value as the largest double, 1.79769e+308, and `1e999` in the ads case comes
  // out the same way.
  const std::string huge(400, '9');
  const Case cases[] = {
      {"balance.json", R"({"levels": ["level01.txt", "level02.txt"]})",
       "balance.json: field \"levels[0]\" is not an object"},
      {"balance.json", R"({"levels": [{"weaponPrice": -10}]})",
       "balance.json: field \"levels[0].weaponPrice\" is -10, outside 0..10000000"},
      {"blocks.json", R"({"blocks": [{"id": 1, "hp": -5, "dmg": 1, "reward": 1}]})",
       "blocks.json: field \"blocks[0].hp\" is -5, outside 1..1000000000; using the default 1"},
      {"blocks.json", R"({"blocks": [{"id": 1, "hp": 5, "dmg": 1, "reward": )" + huge + "}]}",
       "blocks.json: field \"blocks[0].reward\" is 1.79769e+308, outside 0..10000000"},
      {"pickaxes.json", R"({"pickaxes": [{"id": 1, "hp": 5, "dmg": -1, "discoverReward": 0}]})",
       "pickaxes.json: field \"pickaxes[0].dmg\" is -1, outside 0..1000000000"},
      {"skills.json", R"({"prices": [0, -100], "luck": [], "crit": [], "goldRush": [], "luckyMerge": [],
                          "coinsMiner": []})",
       "skills.json: field \"prices[1]\" is -100, outside 0..10000000"},
      {"sound_settings.json",
       R"({"delayMuteModifier": 0.06, "soundEffects": [{"effectType": "error", "audioClips": [], "poolSize": 2147483647}]})",
       "sound_settings.json: field \"soundEffects[0].poolSize\" is 2147483647, outside 0..16; using the default 1"},
      {"sound_settings.json",
       R"({"delayMuteModifier": 0.06, "soundEffects": [{"effectType": "error", "audioClips": [], "poolSize": -1}]})",
       "sound_settings.json: field \"soundEffects[0].poolSize\" is -1, outside 0..16"},
      {"sound_settings.json",
       R"({"delayMuteModifier": 0.06, "soundEffects": [{"effectType": "error", "audioClips": [], "volume": 1e300}]})",
       "sound_settings.json: field \"soundEffects[0].volume\" is 1e+300, outside 0..1; using the default 1"},
      {"ads_settings.json",
       R"({"adsCooldown": 1e999, "rvClickCooldown": 3, "skinsShopCoinsReward": 150, "undoReward": 10,
           "extraFlaskReward": 3, "minInterWin": 20})",
       "ads_settings.json: field \"adsCooldown\" is 1.79769e+308, outside 0..86400; using the default 30"},
      {"analytics_settings.json", R"({"flushIntervalSeconds": 5, "maxQueuedEvents": "many"})",
       "analytics_settings.json: field \"maxQueuedEvents\" is not an integer; using the default 1000"},
      {"analytics_settings.json", R"({"flushIntervalSeconds": -1, "maxQueuedEvents": 10})",
       "analytics_settings.json: field \"flushIntervalSeconds\" is -1, outside 0..3600; using the default 5"},
  };
  for (const Case& c : cases) {
    std::string original;
    {
      // Taken from the source assets and not from the copy, so what is put back is the shipped
      // text whatever the copy holds by now.
      std::ifstream in(fs::path(OREWHEEL_SOURCE_ASSETS) / "data" / c.file, std::ios::binary);
      original.assign(std::istreambuf_iterator<char>(in), {});
    }
    Write(c.file, c.text);
    CheckRun run = Check();
    // Only the exit code and the one line are checked, not the total: replacing a whole file can
    // cause further problems, such as levels naming blocks that no longer have a record.
    EXPECT_EQ(run.exitCode, 1) << c.file << ": " << c.text;
    EXPECT_TRUE(Has(run, c.line)) << c.line;
    // Without this the next case, often about another file, would run with this damage still in
    // place and could fail with 1 for the wrong reason.
    Write(c.file, original);
  }
}

TEST_F(DataCheckTest, MalformedLevelsAreReportedWithTheirFileAndLine) {
  struct Case {
    const char* name;
    std::string level;    // the text of levels/level02.txt
    std::string balance;  // empty: the shipped balance.json
    std::vector<std::string> lines;
    std::size_t problems;
  };
  // Wraps a JSON array in the other keys of the balance file, so that the level list is the only
  // thing that differs between cases.
  auto balance = [](const std::string& levels) {
    return R"({"maxWeaponId": 4, "maxWeaponPrice": 1500, "rvWeaponId": 10, "cycledLevelIndex": 0, "levels": )" +
           levels + "}";
  };
  const std::string oneLevel = balance(R"([{"source": "level02.txt"}])");
  const Case cases[] = {
      {"a short line and an empty grid line",
       "abc\nab\n\nabc\n",
       oneLevel,
       {"Level: levels/level02.txt:2: line is 2 characters, shorter than the first (3); the rest is empty",
        "Level: levels/level02.txt:3: line is 0 characters, shorter than the first (3); the rest is empty"},
       2},
      {"a level of no lines", "\n\n", oneLevel, {"Level: levels/level02.txt:1: the level has no lines"}, 1},
      {"a source outside the levels folder",
       "a",
       balance(R"([{"source": "../data/balance.json"}, {"source": "level02.txt"}])"),
       {"field \"levels[0].source\": \"../data/balance.json\" is not a file name in levels/"},
       1},
      {"a level without a source",
       "a",
       balance(R"([{"weaponId": 1}])"),
       {"field \"levels[0].source\" is missing; the level has no blocks"},
       1},
      {"an empty level list", "a", balance("[]"), {"field \"levels\" is empty"}, 1},
      {"a level with final line breaks is fine", "ab\r\ncd\r\n\r\n", oneLevel, {}, 0},
  };
  for (const Case& c : cases) {
    // Both files are rewritten in every round, so nothing has to be restored between cases.
    std::ofstream(fs::path(_assets.Path()) / "levels" / "level02.txt", std::ios::binary | std::ios::trunc) << c.level;
    Write("balance.json", c.balance);
    CheckRun run = Check();
    EXPECT_EQ(run.exitCode, c.problems == 0 ? 0 : 1) << c.name;
    for (const std::string& line : c.lines) EXPECT_TRUE(Has(run, line)) << c.name << ": " << line;
    // The text stops before the plural ending, so it fits both "1 problem" and "2 problems". The
    // prefix and the space around the number keep 1 from matching 10 or 21. With the total fixed,
    // an extra problem that `lines` does not name fails the case too.
    EXPECT_TRUE(Has(run, "data check: " + std::to_string(c.problems) + " problem"))
        << c.name << "\n"
        << ::testing::PrintToString(run.lines);
  }
}

// Indexes in the message start at 0 but theme ids at 1: `themes[1]` is the second place and must
// have id 2, so the 3 is reported.
TEST_F(DataCheckTest, ThemesOutOfPlaceOrMissingAreProblems) {
  Write("themes.json", R"({"themes": [{"id": 1}, {"id": 3}]})");
  CheckRun run = Check();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(Has(run, "themes.json: field \"themes[1].id\" is 3; the theme at this place is 2"));
  Write("themes.json", R"({"themes": []})");
  EXPECT_TRUE(Has(Check(), "themes.json: field \"themes\" is empty"));
}

TEST_F(DataCheckTest, SkinAndThemeProblemsAreOneLineEach) {
  // A run of fields without braces, to be pasted into several records, so a record's fault is only
  // in what stands around it.
  const std::string cat = R"("icon": "icon_cat", "headTexture": "head_cat", "handTexture": "hands_cat")";
  Write("skins.json", R"({"defaultSkinId": 101, "skins": [{"id": 101, )" + cat + R"(}, {"id": 101, )" + cat +
                          R"(}, {"id": 102, "icon": "icon_cat", "handTexture": "hands_dog"}]})");
  const std::string meadow = R"("texture": "ground_meadow", "icon": "theme_meadow")";
  // The second theme repeats id 1 and is reported once for that, not again for being out of place.
  // The third has the right id for its place and two faults of its own, the access level and the
  // missing icon.
  Write("themes.json", R"({"themes": [{"id": 1, )" + meadow + R"(}, {"id": 1, )" + meadow +
                           R"(}, {"id": 3, "texture": "ground_meadow", "accessLevel": 0}]})");
  CheckRun run = Check();
  EXPECT_EQ(run.exitCode, 1);
  const std::vector<std::string> expected = {
      "skins.json: field \"skins[1].id\" is 101, an id an earlier skin has",
      "skins.json: field \"skins[2].headTexture\" is missing; a texture name is needed",
      "skins.json: field \"skins[2].handTexture\" is \"hands_dog\", a texture the game does not draw",
      "themes.json: field \"themes[1].id\" is 1, an id an earlier theme has",
      "themes.json: field \"themes[2].accessLevel\" is 0, outside 1..100000",
      "themes.json: field \"themes[2].icon\" is missing; a texture name is needed",
  };
  for (const std::string& line : expected) EXPECT_TRUE(Has(run, line)) << line;
  // Six expected lines and a total of six together show that no fault is reported twice and
  // nothing else is reported.
  EXPECT_TRUE(Has(run, "data check: 6 problems")) << ::testing::PrintToString(run.lines);
}

// Each bad coin pack is one line: an empty id, a reward of 0 or below, a repeated id; a
// pack name without a text is one more.
TEST_F(DataCheckTest, BadCoinPacksAreOneLineEach) {
  // The last pack has two faults, the repeated id "c" and a name without a text, so five packs
  // with one good one among them still give five problems.
  Write("shop.json", R"({"products": [
      {"name": "shop_pack_handful", "id": "", "price": "$1", "reward": 100},
      {"name": "shop_pack_pouch", "id": "a", "price": "$1", "reward": 0},
      {"name": "shop_pack_sack", "id": "b", "price": "$1", "reward": -3},
      {"name": "shop_pack_chest", "id": "c", "price": "$1", "reward": 10},
      {"name": "shop_pack_nameless", "id": "c", "price": "$1", "reward": 20}]})");
  CheckRun run = Check();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(Has(run, "shop.json: field \"products[0].id\" is empty; the pack is left out"));
  EXPECT_TRUE(Has(run, "shop.json: field \"products[1].reward\" is 0, outside 1..1000000000"));
  EXPECT_TRUE(Has(run, "shop.json: field \"products[2].reward\" is -3, outside 1..1000000000"));
  EXPECT_TRUE(Has(run, "shop.json: field \"products[4].id\" repeats \"c\""));
  EXPECT_TRUE(Has(run, "shop_pack_nameless"));
  EXPECT_EQ(run.lines.back(), "data check: 5 problems in " + _assets.Path());
}

// Checks that the printed lines are capped for a file while the total is not: 20 problems are
// printed, one more line stands for the other 80, and the closing line still counts them all. That
// total also depends on which blocks the shipped levels use, so editing the levels can change it.
TEST_F(DataCheckTest, AFileFullOfProblemsPrintsAScreenfulAndTheCount) {
  std::string text = R"({"blocks": [)";
  for (int i = 0; i < 100; ++i) text += std::string(i ? "," : "") + R"({"id": -1, "hp": -1, "dmg": -1, "reward": -1})";
  text += "]}";
  Write("blocks.json", text);
  CheckRun run = Check();
  EXPECT_EQ(run.exitCode, 1);
  std::size_t blockLines = 0;
  // Counts only lines that begin with the prefix, so problems reported from elsewhere that mention
  // blocks stay out of the 21.
  for (const std::string& line : run.lines) blockLines += line.find("DataFile: blocks.json") == 0 ? 1u : 0u;
  EXPECT_EQ(blockLines, 21u) << "a screenful and the count of the rest";
  EXPECT_TRUE(Has(run, "DataFile: blocks.json: … and 80 more problems in blocks.json"));
  // 100 bad ids (their records are skipped) and 26 block ids the levels name without a record.
  EXPECT_EQ(run.lines.back(), "data check: 126 problems in " + _assets.Path());
}

TEST_F(DataCheckTest, ProblemsInTheTextsAndTablesFailTheCheck) {
  struct Case {
    const char* file;  // under the assets folder
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"localization/Strings.xml", "<Localization><TextKey name=\"a\"><EN>x</RU></TextKey>",
       "Strings.xml: the localization file is not well-formed XML"},
      {"tables/shop.csv", "KEY;PRICE\nsword;10\n", "tables/shop.csv: lines end in a bare line feed"},
      {"tables/shop.csv", "KEY;PRICE\r\nsword;10\r\nsword;12\r\n", "key \"sword\" is there twice"},
  };
  for (const Case& c : cases) {
    const fs::path path = fs::path(_assets.Path()) / c.file;
    std::string original;
    {
      // When the copy has no such file the stream fails to open and `original` stays empty, which
      // the end of the loop relies on.
      std::ifstream in(path, std::ios::binary);
      original.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The folder may not be among the shipped assets, and an output stream does not create
    // folders. An existing folder is no error here.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    CheckRun run = Check();
    EXPECT_EQ(run.exitCode, 1) << c.file << ": " << c.text;
    EXPECT_TRUE(Has(run, c.line)) << c.line;
    // Stops the test here when nothing was printed, because `back()` on an empty vector is
    // undefined.
    ASSERT_FALSE(run.lines.empty());
    EXPECT_NE(run.lines.back(), "data check: 0 problems in " + _assets.Path()) << c.file;
    // An empty `original` is taken to mean there was no file, so it is removed again instead of
    // leaving an empty one for the next case to read.
    if (original.empty())
      fs::remove(path);
    else
      std::ofstream(path, std::ios::binary | std::ios::trunc) << original;
  }
}

// A file that is a link to a device has no size and no end: it is read up to the limit
// of its kind, then reported, never read until memory runs out.
TEST_F(DataCheckTest, AFileWithoutAnEndIsOneProblem) {
  struct Case {
    const char* file;  // under the assets folder
    const char* line;
  };
  const Case cases[] = {
      {"data/blocks.json", "DataFile: blocks.json is larger than"},
      {"localization/Strings.xml", "Localization: Strings.xml is larger than"},
      {"tables/shop.csv", "CSVTable: shop.csv is unreadable or larger than"},
  };
  for (const Case& c : cases) {
    const fs::path path = fs::path(_assets.Path()) / c.file;
    // The file is moved aside in its own folder, so both renames stay on one file system and its
    // content need not be read.
    const fs::path kept = path.string() + ".kept";
    fs::create_directories(path.parent_path());
    const bool existed = fs::exists(path);
    if (existed) fs::rename(path, kept);
    // Making a link fails when the name is taken, hence the rename before it. `/dev/zero` delivers
    // zero bytes for as long as it is read.
    fs::create_symlink("/dev/zero", path);
    CheckRun run = Check();
    EXPECT_EQ(run.exitCode, 1) << c.file;
    EXPECT_TRUE(Has(run, c.line)) << c.line;
    // Removes the link itself, not the device it points to, and frees the name for the rename
    // back.
    fs::remove(path);
    if (existed) fs::rename(kept, path);
  }
}

TEST(DataRulesDocTest, TheDocumentListsTheRulesTheLoadersUse) {
  // The `docs` folder is looked for beside the assets folder. This needs the assets path without a
  // trailing slash, since `parent_path` of `x/assets/` is `x/assets`.
  std::ifstream in(fs::path(OREWHEEL_SOURCE_ASSETS).parent_path() / "docs" / "data-files.md", std::ios::binary);
  std::string doc(std::istreambuf_iterator<char>(in), {});
  const std::string tables = DataRulesTables();
  // The tables must stand in the document as one unbroken block, equal to the last character; the
  // prose around them is free. On failure the message prints the block to paste in.
  EXPECT_NE(doc.find(tables), std::string::npos) << "docs/data-files.md is out of date; its tables are now:\n"
                                                 << tables;
}

}  // namespace
}  // namespace ow::app
