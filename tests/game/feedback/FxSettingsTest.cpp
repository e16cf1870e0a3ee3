/*
 * Checks how effect settings are read from JSON: which entries survive, which fields fall back to
 * a default and how many errors are logged. Read parses a text with the settings' own rules and
 * loads the result. Each test sets up a LogCapture before loading, so that the errors of the load
 * are counted. Two tests compare with the set that FxTemplates::FillDefaults builds, so the
 * shipped file and that code have to change together.
 */
#include <gtest/gtest.h>

#include "engine/data/DataFile.h"
#include "game/feedback/FxManagerSettings.h"
#include "game/feedback/FxTemplates.h"
#include "tests/support/LogCapture.h"

namespace ow::game {
namespace {

FxManagerSettings Read(std::string_view text) {
  FxManagerSettings settings;
  settings.LoadFrom(DataFile::Parse(text, "fx_settings.json", FxManagerSettings::Rules()));
  return settings;
}

TEST(FxSettingsTest, EntriesTakeTheGameTemplatesAndBadOnesAreSkipped) {
  test::LogCapture logs;
  FxManagerSettings settings = Read(R"({ "effects": [
      { "fxType": "LuckyLabel", "poolSize": 3, "lifeTime": 1.5, "onlyVisibleByCamera": false },
      { "fxType": "OreExplosion" },
      { "fxType": "Sparkles" },
      { "fxType": "None" },
      { "fxType": "UnitBlood" },
      { "poolSize": 2 },
      { "fxType": "GreatLabel", "poolSize": -4 } ] })");
  // Seven entries go in and three stay, in file order: LuckyLabel, OreExplosion and GreatLabel.
  // The assert ends the test on a shorter list, which the indexing below would overrun.
  ASSERT_EQ(settings.Effects().size(), 3u);
  EXPECT_EQ(settings.Effects()[0].fxType, FxType::LuckyLabel);
  EXPECT_EQ(settings.Effects()[0].poolSize, 3);
  EXPECT_FLOAT_EQ(settings.Effects()[0].lifeTime, 1.5f);
  EXPECT_FALSE(settings.Effects()[0].onlyVisibleByCamera);
  EXPECT_TRUE(static_cast<bool>(settings.Effects()[0].fxTemplate.build));
  EXPECT_EQ(settings.Effects()[1].poolSize, 1);
  EXPECT_FLOAT_EQ(settings.Effects()[1].lifeTime, 1);
  EXPECT_TRUE(settings.Effects()[1].onlyVisibleByCamera);
  // The pool size of -4 costs GreatLabel that one field: the entry stays and takes the default of
  // 1.
  EXPECT_EQ(settings.Effects()[2].poolSize, 1);
  // Sparkles, None, UnitBlood (no template), the missing type and the bad pool size.
  EXPECT_EQ(logs.Errors().size(), 5u);
}

TEST(FxSettingsTest, AFileWithoutEffectsFallsBackToTheBuiltInSet) {
  test::LogCapture logs;
  FxManagerSettings settings = Read("{ }");
  FxManagerSettings builtIn;
  FxTemplates::FillDefaults(builtIn);
  EXPECT_EQ(settings.Effects().size(), builtIn.Effects().size());
  EXPECT_EQ(logs.Errors().size(), 1u);
}

TEST(FxSettingsTest, TheShippedFileHoldsTheBuiltInSet) {
  test::LogCapture logs;
  FxManagerSettings shipped;
  shipped.Load();
  FxManagerSettings builtIn;
  FxTemplates::FillDefaults(builtIn);
  EXPECT_TRUE(logs.Errors().empty());
  // Entries are compared by index, so the order of the shipped file counts too.
  ASSERT_EQ(shipped.Effects().size(), builtIn.Effects().size());
  for (size_t i = 0; i < shipped.Effects().size(); ++i) {
    SCOPED_TRACE(FxTypeName(shipped.Effects()[i].fxType));
    EXPECT_EQ(shipped.Effects()[i].fxType, builtIn.Effects()[i].fxType);
    EXPECT_EQ(shipped.Effects()[i].poolSize, builtIn.Effects()[i].poolSize);
    EXPECT_FLOAT_EQ(shipped.Effects()[i].lifeTime, builtIn.Effects()[i].lifeTime);
    EXPECT_EQ(shipped.Effects()[i].onlyVisibleByCamera, builtIn.Effects()[i].onlyVisibleByCamera);
  }
}

}  // namespace
}  // namespace ow::game
