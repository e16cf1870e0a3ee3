/*
 * Feeds the same arbitrary bytes to each data file loader in turn, parsed under that loader's own
 * file name and rules. Some loaders are only filled; others are also queried afterwards, so a
 * value that loads but breaks a lookup, a level or a curve shows up here. Results are not
 * compared: a run fails only by crashing or by a sanitizer's report.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/DataFile.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/feedback/FxManagerSettings.h"
#include "game/feedback/SoundManagerSettings.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsSettings.h"
#include "game/ui/AnimationCurves.h"

namespace {

using namespace ow;
using namespace ow::game;

// Whatever the bytes, each loader must finish with values the game can use.
template <typename Loader>
void Feed(std::string_view text, std::string_view fileName) {
  Loader loader;
  loader.FillFrom(DataFile::Parse(text, fileName, Loader::Rules()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A static local is initialised once, so the sink is replaced on the first input and stays
  // silent for the rest.
  static const Log::Sink silent = Log::SetSink([](LogLevel, std::string_view) {});
  (void)silent;
  std::string_view text(reinterpret_cast<const char*>(data), size);

  PickaxesDB pickaxes;
  pickaxes.FillFrom(DataFile::Parse(text, PickaxesDB::FILE_NAME, PickaxesDB::Rules()));
  pickaxes.RebuildDB();
  pickaxes.Get(0);
  // The highest id comes from the bytes, so this lookup follows whatever the data made of it.
  pickaxes.Get(pickaxes.GetMaxId());

  DiggerBlocksDB blocks;
  blocks.FillFrom(DataFile::Parse(text, DiggerBlocksDB::FILE_NAME, DiggerBlocksDB::Rules()));
  blocks.RebuildDB();
  // Asks for a fixed range of ids whatever the bytes define, so ids without an entry can come up
  // too.
  for (int id = 0; id <= 27; ++id) blocks.Get(id);

  Feed<PlayerSkillsData>(text, PlayerSkillsData::FILE_NAME);
  DiggerGameBalance balance;
  balance.FillFrom(DataFile::Parse(text, DiggerGameBalance::FILE_NAME, DiggerGameBalance::Rules()));
  // A negative index, the first, the step from 9 to 10, a distant one, and the largest int, where
  // adding one would overflow.
  for (int index : {-1, 0, 9, 10, 12345, 2147483647}) balance.GenerateLevelByIndex(index);
  Feed<LevelPainter>(text, LevelPainter::FILE_NAME);
  Feed<SkinsCollection>(text, SkinsCollection::FILE_NAME);

  SoundManagerSettings sound;
  sound.LoadFrom(DataFile::Parse(text, SoundManagerSettings::FILE_NAME, SoundManagerSettings::Rules()));

  FxManagerSettings effects;
  effects.LoadFrom(DataFile::Parse(text, FxManagerSettings::FILE_NAME, FxManagerSettings::Rules()));

  AnimationCurves curves;
  curves.LoadFrom(DataFile::Parse(text, AnimationCurves::FILE_NAME, AnimationCurves::Rules()));
  curves.Get("badge_swing").Evaluate(0.5f);

  AdsManager ads;
  ads.LoadSettingsFrom(DataFile::Parse(text, AdsManager::SETTINGS_FILE, AdsManager::SettingsRules()));

  AnalyticsSettings analytics;
  analytics.LoadFrom(DataFile::Parse(text, AnalyticsSettings::FILE_NAME, AnalyticsSettings::Rules()));
  return 0;
}
