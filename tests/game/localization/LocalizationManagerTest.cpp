/*
 * Tests how texts are looked up and how the language is chosen, saved and switched. The manager is
 * used through static calls: a test gives it a source, sets a language and asks for keys, and the
 * table is read only when a lookup needs it. The loader sits on top, picking a language from the
 * request, the stored preference and the system, and handing it to the manager. Its tests add a
 * preferences store and restart the engine to show what lasts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Text.h"
#include "game/context/TextKeys.h"
#include "game/localization/LocalizationLoader.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/Localize.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace ow::game {
namespace {

using test::MakeXml;

// Each key stands for one rule of the lookup. The keys are a list and not a map, so that "dup" can
// be written twice, and the texts are raw XML, so "escaped" has to come back with its entities
// decoded.
const std::string TABLE = MakeXml({
    {"play", {{"EN", "Play"}, {"RU", "Играть"}}},
    {"empty", {{"EN", ""}, {"RU", "Пусто"}}},
    {"twice_here", {{"EN", "First"}, {"EN", "Second"}}},
    {"dup", {{"EN", "One"}}},
    {"dup", {{"EN", "Two"}}},
    {"dup_other_language", {{"EN", "Kept"}}},
    {"dup_other_language", {{"RU", "Только русский"}}},
    {"only_ru", {{"RU", "Только"}}},
    {"escaped", {{"EN", "Tom &amp; Jerry &lt;3"}}},
});

class LocalizationManagerTest : public test::LocalizationTest {
 protected:
  // The base set-up comes first because it starts the engine afresh. Giving the table here builds
  // nothing yet, which lets a test replace it before the first lookup without errors from this
  // one.
  void SetUp() override {
    LocalizationTest::SetUp();
    LocalizationManager::UseResourceText(TABLE);
  }
};

TEST_F(LocalizationManagerTest, LookupFollowsTheTableRules) {
  struct Case {
    const char* key;
    const char* text;
  } cases[] = {
      {"play", "Play"},
      {"missing_key", "missing_key"},
      {"empty", "empty"},  // an empty translation shows the key
      {"twice_here", "First"},
      {"dup", "dup has been found multiple times in the XML allowed only once!"},
      // The second has no English text, so it is no duplicate in English.
      {"dup_other_language", "Kept"},
      {"only_ru", "only_ru"},
      {"escaped", "Tom & Jerry <3"},
  };
  // A lookup that finds no usable text answers with the key itself, so a gap shows on the screen
  // as a name that can be searched for.
  for (const Case& c : cases) EXPECT_EQ(LocalizationManager::GetText(c.key), c.text) << c.key;
}

TEST_F(LocalizationManagerTest, TheTableIsBuiltOnFirstLookupAndOnlyRebuiltByARealChange) {
  LocalizationManager::SetLanguage("EN");
  EXPECT_EQ(LocalizationManager::ContentBuildCount(), 0) << "English at start reads nothing yet";
  EXPECT_EQ(LocalizationManager::GetText("play"), "Play");
  LocalizationManager::GetText("dup");
  EXPECT_EQ(LocalizationManager::ContentBuildCount(), 1);

  LocalizationManager::SetLanguage("EN");
  EXPECT_EQ(LocalizationManager::ContentBuildCount(), 1);
  // Once a table has been built, a real change of language rebuilds it at once: the count is 2
  // before any Russian text is asked for.
  LocalizationManager::SetLanguage("RU");
  EXPECT_EQ(LocalizationManager::ContentBuildCount(), 2);
  EXPECT_EQ(LocalizationManager::GetText("play"), "Играть");
  EXPECT_EQ(LocalizationManager::GetText("empty"), "Пусто");
  EXPECT_EQ(LocalizationManager::GetText("dup_other_language"), "Только русский");
  EXPECT_TRUE(Logs().Contains("SetLanguage: RU"));
}

TEST_F(LocalizationManagerTest, OnlyHindiAndArabicAreFlagged) {
  struct Case {
    const char* code;
    bool hindi, arabic;
  } cases[] = {{"HI", true, false}, {"AR", false, true}, {"ar", false, false}, {"RU", false, false}};
  // The flags follow the exact code: lower-case "ar" does not count as Arabic here, since turning
  // codes into their supported form is left to the caller. The plain cases come after the flagged
  // ones, so they also show the flags being cleared.
  for (const Case& c : cases) {
    LocalizationManager::SetLanguage(c.code);
    EXPECT_EQ(LocalizationManager::IsHindi(), c.hindi) << c.code;
    EXPECT_EQ(LocalizationManager::IsArabic(), c.arabic) << c.code;
  }
}

TEST_F(LocalizationManagerTest, ABrokenOrMissingFileLeavesKeysShowing) {
  // The closing tags are missing, so even the key that could be read before the break is not used.
  LocalizationManager::UseResourceText("<Localization><Section><TextKey name=\"a\"><EN>x</EN>");
  EXPECT_EQ(LocalizationManager::GetText("a"), "a");
  EXPECT_EQ(Logs().Errors().size(), 1u);

  LocalizationManager::UseResourceFile(DataDir() + "/Strings.xml");
  // The second lookup is the point of the test: a failed load is remembered and not tried, or
  // logged, again.
  EXPECT_EQ(LocalizationManager::GetText("play"), "play");
  EXPECT_EQ(LocalizationManager::GetText("play"), "play");
  EXPECT_EQ(Logs().Count("Couldnt Load Resources/String.xml"), 1) << "once, not once per lookup";
}

TEST_F(LocalizationManagerTest, EverySectionOfTheFileIsRead) {
  // A feature's keys in a section of their own, after an element that is no section.
  std::string xml = MakeXml({{"play", {{"EN", "Play"}}}});
  const std::string more = MakeXml({{"spin", {{"EN", "Spin"}}}, {"play", {{"EN", "Again"}}}});
  const std::size_t from = more.find("<Section>"), to = more.find("</Localization>");
  // Cuts the second file from its section tag up to the closing root tag and puts it before the
  // first file's closing root tag. The result has one root with two sections and a Note between
  // them. "play" is then in both, which shows that duplicates are found across sections.
  xml.insert(xml.find("</Localization>"), "<Note/>\n\t" + more.substr(from, to - from));
  LocalizationManager::UseResourceText(xml);
  EXPECT_EQ(LocalizationManager::GetText("spin"), "Spin");
  EXPECT_EQ(LocalizationManager::GetText("play"), "play has been found multiple times in the XML allowed only once!");
}

TEST(ConvertTimeToString, MinutesAndSecondsWithHoursFromOneHour) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{59.9, "00:59"},    {3725, "01:02:05"},    {0, "00:00"}, {3599.99, "59:59"},
               {3600, "01:00:00"}, {360000, "100:00:00"}, {-4, "00:00"}};
  // Fractions are cut off and not rounded, so 3599.99 stays 59:59 and does not become an hour.
  // 3725 is 1 h, 2 min and 5 s; hours may pass two digits, as 360000 s is 100 h; a negative time
  // shows as zero.
  for (const Case& c : cases) EXPECT_EQ(LocalizationManager::ConvertTimeToString(c.seconds), c.text) << c.seconds;
}

TEST(LocalizationLoaderChoice, AskedThenSavedThenSystemThenEnglish) {
  struct Case {
    const char *requested, *stored, *system, *chosen;
  } cases[] = {
      {"ar", "RU", "de", "AR"}, {"", "RU", "de", "RU"}, {"", "", "de", "DE"}, {"", "", "ja", "EN"},
      {"xx", "zz", "pt", "PT"}, {"", "", "", "EN"},     {"Hi", "", "", "HI"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocalizationLoader::ChooseLanguage(c.requested, c.stored, c.system), c.chosen) << c.requested;
}

class LocalizationLoaderTest : public test::LocalizationTest {
 protected:
  // The store keeps its data under DataDir(), so a value saved before Restart() can be read after
  // it.
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
};

TEST_F(LocalizationLoaderTest, AChosenLanguageLastsToTheNextStart) {
  LocalizationLoader::LoadLanguage("tr");
  EXPECT_EQ(LocalizationManager::GetLanguage(), "TR");
  EXPECT_TRUE(Logs().Contains("LoadLanguage : TR"));
  LocalizationLoader::SaveLanguage();

  Restart();
  EXPECT_EQ(PreferencesStore::Instance().GetString(TextKeys::PREFS_LANGUAGE), "TR");
  // An empty request asks for nothing, so the stored TR decides.
  LocalizationLoader::LoadLanguage("");
  EXPECT_EQ(LocalizationManager::GetLanguage(), "TR");
  // An asked-for language wins over the saved one for this run.
  LocalizationLoader::LoadLanguage("de");
  EXPECT_EQ(LocalizationManager::GetLanguage(), "DE");
}

TEST_F(LocalizationLoaderTest, SwitchingOnTheSettingsScreenRefreshesLabelsAndLasts) {
  LocalizationManager::UseResourceText(TABLE);
  Scene& scene = OpenEmptyScene();
  GameObject* object = scene.CreateGameObject("Label");
  Text* text = object->AddComponent<Text>();
  object->AddComponent<Localize>()->key = "play";
  Step();
  ASSERT_EQ(text->GetText(), "Play");

  EXPECT_FALSE(LocalizationLoader::SwitchLanguage("xx"));
  EXPECT_EQ(LocalizationManager::GetLanguage(), "EN");
  // The label changes with no Step in between, so the switch itself notifies the listeners. It
  // also saves: no SaveLanguage call comes before the restart below.
  EXPECT_TRUE(LocalizationLoader::SwitchLanguage("ru"));
  EXPECT_EQ(text->GetText(), "Играть");

  Restart();
  LocalizationLoader::LoadLanguage("");
  EXPECT_EQ(LocalizationManager::GetLanguage(), "RU");
}

TEST_F(LocalizationLoaderTest, AnUnsupportedSavedLanguageIsReportedAndPassedOver) {
  PreferencesStore::Instance().SetString(TextKeys::PREFS_LANGUAGE, "Klingon");
  LocalizationLoader::LoadLanguage("");
  // The fallback is the language of the machine running the test, or English, so only its being
  // supported can be checked.
  EXPECT_TRUE(LocalizationManager::SupportedCode(LocalizationManager::GetLanguage()));
  EXPECT_TRUE(Logs().Contains("LoadLanguage: the saved language Klingon is not supported"));

  // A hand-edited value of a megabyte, with a line break, is one short line.
  Logs().Clear();
  // The value starts with a supported code, yet it must be judged as a whole and not accepted as
  // RU.
  PreferencesStore::Instance().SetString(TextKeys::PREFS_LANGUAGE, "ru\nerror: " + std::string(1'000'000, 'x'));
  LocalizationLoader::LoadLanguage("");
  ASSERT_EQ(Logs().Errors().size(), 1u);
  EXPECT_LT(Logs().Errors()[0].size(), 200u);
  EXPECT_EQ(Logs().Errors()[0].find('\n'), std::string::npos);
}

}  // namespace
}  // namespace ow::game
