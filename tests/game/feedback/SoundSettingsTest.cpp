/*
 * Checks how the sound settings are loaded: the shipped file, a missing or unusable one, and texts
 * with bad fields. Parse runs a text through the same rules and LoadFrom call as a file would get,
 * and the tests then look at both the resulting values and the logged errors. A bad field falls
 * back to its default, a bad type drops its entry, and a missing list brings in the whole built-in
 * set from SoundLibrary.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/Synth.h"
#include "engine/data/DataFile.h"
#include "game/feedback/SoundLibrary.h"
#include "game/feedback/SoundManagerSettings.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class SoundSettingsTest : public test::EngineTest {
 protected:
  SoundManagerSettings Parse(const std::string& json) {
    SoundManagerSettings s;
    s.LoadFrom(DataFile::Parse(json, "sound_settings.json", SoundManagerSettings::Rules()));
    return s;
  }
};

TEST_F(SoundSettingsTest, ShippedFileGivesEveryTypeOneToThreeGoodClips) {
  SoundManagerSettings s;
  s.Load();
  // The message is built only if the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(Logs().Errors().empty()) << Logs().Errors().front();
  EXPECT_GT(s.DelayMuteModifier(), 0.0f);
  // A set ignores repeats, so a size equal to the type count below means that no type was left
  // out.
  std::set<SoundEffectType> types;
  for (const SoundEffect& e : s.SoundEffects()) {
    SCOPED_TRACE(std::string(SoundEffectTypeName(e.effectType)));
    types.insert(e.effectType);
    EXPECT_GE(e.audioClips.size(), 1u);
    EXPECT_LE(e.audioClips.size(), 3u);
    EXPECT_GT(e.poolSize, 0);
    EXPECT_GT(e.volume, 0.0f);
    EXPECT_LE(e.volume, 1.0f);
    for (const auto& clip : e.audioClips) {
      // Stops before the samples are read if the clip has not loaded.
      ASSERT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
      EXPECT_GT(clip->Length(), 0.02f);
      EXPECT_LT(clip->Length(), 1.2f);
      float peak = Synth::Peak(clip->Data());
      EXPECT_GT(peak, 0.3f);
      // The upper limit is 0.85, with a small allowance for float rounding.
      EXPECT_LE(peak, 0.85f + 1e-5f);
      // Ending on a zero sample avoids the click heard when a sound is cut off at a higher level.
      EXPECT_EQ(clip->Data().back(), 0.0f);
    }
  }
  EXPECT_EQ(types.size(), static_cast<size_t>(SOUND_EFFECT_TYPE_COUNT));

  // The built-in set is the same as the shipped one.
  SoundManagerSettings defaults;
  SoundLibrary::FillDefaults(defaults);
  ASSERT_EQ(defaults.SoundEffects().size(), s.SoundEffects().size());
  EXPECT_EQ(defaults.DelayMuteModifier(), s.DelayMuteModifier());
  for (size_t i = 0; i < s.SoundEffects().size(); ++i) {
    EXPECT_EQ(defaults.SoundEffects()[i].effectType, s.SoundEffects()[i].effectType);
    // Clips are held by shared pointers, and comparing those compares addresses. Both sets must
    // therefore hold the very same clip objects, not equal copies.
    EXPECT_EQ(defaults.SoundEffects()[i].audioClips, s.SoundEffects()[i].audioClips);
    EXPECT_EQ(defaults.SoundEffects()[i].poolSize, s.SoundEffects()[i].poolSize);
    EXPECT_EQ(defaults.SoundEffects()[i].volume, s.SoundEffects()[i].volume);
  }
}

TEST_F(SoundSettingsTest, MissingOrMalformedFileFallsBackToTheBuiltInSet) {
  SoundManagerSettings missing;
  missing.LoadFrom(
      DataFile("sound_settings.json", SoundManagerSettings::Rules()));  // what Open gives for a file that did not load
  EXPECT_EQ(missing.SoundEffects().size(), static_cast<size_t>(SOUND_EFFECT_TYPE_COUNT));
  EXPECT_EQ(missing.DelayMuteModifier(), SoundManagerSettings::DEFAULT_DELAY_MUTE_MODIFIER);

  // One text has no list and the other has a string in its place. Both must give the full built-in
  // set and a single error that names the field.
  for (const char* text : {R"({"delayMuteModifier": 0.2})", R"({"soundEffects": "all"})"}) {
    // Clearing the log first makes the count below belong to this text alone.
    Logs().Clear();
    SoundManagerSettings noList = Parse(text);
    EXPECT_EQ(noList.SoundEffects().size(), static_cast<size_t>(SOUND_EFFECT_TYPE_COUNT)) << text;
    ASSERT_EQ(Logs().Errors().size(), 1u) << text;
    EXPECT_NE(Logs().Errors()[0].find("\"soundEffects\""), std::string::npos) << Logs().Errors()[0];
  }
}

TEST_F(SoundSettingsTest, BadFieldsLogOneLineEachAndTakeTheirDefaults) {
  SoundManagerSettings s = Parse(R"({
    "delayMuteModifier": "soon",
    "soundEffects": [
      {"effectType": "button_click", "audioClips": ["click", "no_such_clip"], "poolSize": "two", "volume": 0.5},
      {"effectType": "fireworks", "audioClips": ["click"]},
      {"audioClips": ["click"]},
      {"effectKey": "Hit", "effectType": "pickaxe_hit", "audioClips": ["hit"], "poolSize": 0}
    ]})");
  EXPECT_EQ(s.DelayMuteModifier(), SoundManagerSettings::DEFAULT_DELAY_MUTE_MODIFIER);
  // Of four entries the first and last stay. An unknown type and a missing one cost the whole
  // entry, since there is nothing to file its sounds under.
  ASSERT_EQ(s.SoundEffects().size(), 2u);
  const SoundEffect& click = s.SoundEffects()[0];
  EXPECT_EQ(click.effectType, SoundEffectType::button_click);
  // The text "two" is not a number, so the pool size becomes 1, while the valid volume beside it
  // is kept.
  EXPECT_EQ(click.poolSize, 1);
  EXPECT_EQ(click.volume, 0.5f);
  // The unknown clip name is left out and the good one stays, so the entry can still be heard.
  ASSERT_EQ(click.audioClips.size(), 1u);
  EXPECT_EQ(click.audioClips[0]->Name(), "click");
  EXPECT_EQ(s.SoundEffects()[1].effectKey, "Hit");
  // Zero is a valid pool size and is kept without an error, unlike the -1 in the next test.
  EXPECT_EQ(s.SoundEffects()[1].poolSize, 0);

  std::vector<std::string> errors = Logs().Errors();
  ASSERT_EQ(errors.size(), 5u);
  const char* fields[] = {"\"delayMuteModifier\"", "\"soundEffects[0].poolSize\"", "\"soundEffects[0].audioClips[1]\"",
                          "\"soundEffects[1].effectType\"", "\"soundEffects[2].effectType\""};
  // The errors may come in any order, but each of these paths must appear in a line that also
  // names the file. Indexes in the paths count from 0.
  for (const char* field : fields) {
    bool found = false;
    for (const auto& e : errors)
      found |= e.find(field) != std::string::npos && e.find("sound_settings.json") != std::string::npos;
    EXPECT_TRUE(found) << field;
  }
}

TEST_F(SoundSettingsTest, HugePoolsAndLoudVolumesTakeTheDefaults) {
  SoundManagerSettings s = Parse(R"({
    "delayMuteModifier": -1,
    "soundEffects": [
      {"effectType": "button_click", "audioClips": ["click"], "poolSize": 2147483647, "volume": 1e300},
      {"effectType": "error", "audioClips": ["click"], "poolSize": -1, "volume": -0.5}
    ]})");
  EXPECT_EQ(s.DelayMuteModifier(), SoundManagerSettings::DEFAULT_DELAY_MUTE_MODIFIER);
  ASSERT_EQ(s.SoundEffects().size(), 2u);
  // Values that are too large and values below zero end the same way: the pool size becomes 1 and
  // the volume 1.0.
  for (const SoundEffect& effect : s.SoundEffects()) {
    EXPECT_EQ(effect.poolSize, 1);
    EXPECT_EQ(effect.volume, 1.0f);
  }
  // One error for the delay and two for each of the two entries make five.
  EXPECT_EQ(Logs().Errors().size(), 5u);
}

TEST(SoundEffectTypeNames, RoundTripAndRejectUnknown) {
  // Starting at -1 takes in the value below the playable types, whose name must parse back as
  // well.
  for (int i = -1; i < SOUND_EFFECT_TYPE_COUNT; ++i) {
    auto type = static_cast<SoundEffectType>(i);
    EXPECT_EQ(ParseSoundEffectType(SoundEffectTypeName(type)), type);
  }
  EXPECT_EQ(SoundEffectTypeName(SoundEffectType::pickaxe_hit), "pickaxe_hit");
  EXPECT_FALSE(ParseSoundEffectType("count"));
  // Names are matched by exact case, and "count" above is no type name although the enum has such
  // a value.
  EXPECT_FALSE(ParseSoundEffectType("Button_Click"));
  EXPECT_TRUE(SoundEffectTypeName(SoundEffectType::count).empty());
}

}  // namespace
}  // namespace ow::game
