/*
 * Runs the data check on localization files built in memory and pins down both its return value,
 * the number of problems, and the error lines it logs. MakeXml writes each key and text on a line
 * of its own, so the expected file lines follow from the number of languages. One test breaks
 * complete keys in one way each, another floods the check with gaps, and the last calls the
 * argument parser directly.
 */
#include <gtest/gtest.h>

#include "game/localization/LocalizationCheck.h"
#include "game/localization/LocalizationManager.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace ow::game {
namespace {

using test::MakeXml;
using test::XmlKey;

// A key with a text in every supported language, each made by `text(code)`.
XmlKey Complete(const std::string& name, const std::string& text) {
  XmlKey key{name, {}};
  for (const char* code : LocalizationManager::SUPPORTED_LANGS)
    key.texts.emplace_back(*LocalizationManager::SupportedCode(code), text);
  return key;
}

class LocalizationCheckTest : public test::LocalizationTest {};

TEST_F(LocalizationCheckTest, ACompleteFileHasNoProblems) {
  EXPECT_EQ(LocalizationCheck::Check(MakeXml({Complete("a", "{0} of {1}"), Complete("b", "B")}), "S.xml", {"a"}), 0);
  EXPECT_TRUE(Logs().Errors().empty());
}

TEST_F(LocalizationCheckTest, EachProblemIsOneLineWithTheFileLine) {
  XmlKey missing = Complete("missing_ru", "x");
  missing.texts.erase(missing.texts.begin());  // RU is first
  XmlKey empty = Complete("empty_de", "x");
  empty.texts[7].second = "";
  XmlKey arguments = Complete("args", "{0} coins");
  arguments.texts[2].second = "{1} coins";  // TR
  XmlKey twice = Complete("twice", "x");
  twice.texts.emplace_back("EN", "y");
  XmlKey unknown = Complete("unknown", "x");
  unknown.texts.emplace_back("JA", "x");
  std::string xml = MakeXml({Complete("dup", "x"), Complete("dup", "x"), missing, empty, arguments, twice, unknown});

  EXPECT_EQ(LocalizationCheck::Check(xml, "S.xml", {"dup", "needed"}), 7);
  EXPECT_EQ(Logs().Errors(),
            (std::vector<std::string>{
                "Localization: S.xml line 17: key \"dup\" is there twice",
                "Localization: S.xml line 30: key \"missing_ru\" has no text in RU",
                "Localization: S.xml line 42: key \"empty_de\" has an empty text in DE",
                "Localization: S.xml line 55: key \"args\" in TR uses other format arguments than in EN",
                "Localization: S.xml line 80: key \"twice\" has two texts in EN",
                "Localization: S.xml line 94: key \"unknown\" has a text in JA, which is not a supported language",
                "Localization: S.xml: key \"needed\" is used by the game but has no TextKey",
            }));
}

// Each line names its file line, counted from the start: only a screenful is counted and
// shown, so a huge broken file is checked in a moment.
TEST_F(LocalizationCheckTest, ThousandsOfProblemsPrintAScreenfulAndTheCount) {
  std::vector<XmlKey> keys;
  keys.reserve(3000);
  for (int i = 0; i < 3000; ++i) keys.push_back(XmlKey{"k" + std::to_string(i), {{"EN", "x"}}});
  std::vector<std::string> required(10, "needed");
  // Each key has one of the eleven languages, so ten are missing. The ten repeats of "needed"
  // count one by one. Of the 30,010 problems 20 are printed, and a last line counts the other
  // 29,990.
  EXPECT_EQ(LocalizationCheck::Check(MakeXml(keys), "S.xml", required), 3000 * 10 + 10);
  ASSERT_EQ(Logs().Errors().size(), 21u);
  EXPECT_EQ(Logs().Errors().back(), "Localization: S.xml: \u2026 and 29,990 more problems in S.xml");
}

TEST_F(LocalizationCheckTest, AFileThatIsNotXmlIsOneProblem) {
  EXPECT_EQ(LocalizationCheck::Check("<Localization><Section>", "S.xml", {}), 1);
  ASSERT_EQ(Logs().Errors().size(), 1u);
  EXPECT_EQ(Logs().Errors()[0].rfind("Localization: S.xml: the localization file is not well-formed XML (line 1", 0),
            0u);
}

TEST(FormatArguments, PlaceholdersWithFormatsCountAndBracesDoNot) {
  // The result is sorted and without repeats: 1, 0, 0 become {0, 1}. Doubled braces are literal
  // text, and {x} holds no number.
  EXPECT_EQ(LocalizationCheck::FormatArguments("{1:D2} of {0}, {0} {{2}} {x}"), (std::vector<int>{0, 1}));
  EXPECT_EQ(LocalizationCheck::FormatArguments("<sprite name=\"coin_o\">{0}"), (std::vector<int>{0}));
  EXPECT_TRUE(LocalizationCheck::FormatArguments("none {").empty());
}

}  // namespace
}  // namespace ow::game
