#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/data/DataRule.h"
#include "engine/data/DataSettings.h"
#include "game/feedback/SoundEffect.h"

namespace ow {
class DataFile;
}  // namespace ow

namespace ow::game {

// The sound set: which clips each sound type has, its pool size and volume, and the
// silence gap after a play. A data asset, filled at start-up from
// assets/data/sound_settings.json:
//
//   { "delayMuteModifier": 0.06,
//     "soundEffects": [ { "effectKey": "Click", "effectType": "button_click",
//                         "audioClips": ["click", "click_soft"], "poolSize": 2, "volume": 0.6 }, ... ] }
//
// Clips are named from the game's synthesised sound set (SoundLibrary). effectKey,
// poolSize (1) and volume (1) may be left out. Bad data gives one error line naming the
// file and the field, and then:
//  - a missing or malformed file, or a missing "soundEffects" array: the built-in set
//    (SoundLibrary::FillDefaults), which is what the shipped file holds;
//  - a missing or bad "delayMuteModifier": DEFAULT_DELAY_MUTE_MODIFIER;
//  - an entry without a valid "effectType": the entry is skipped;
//  - a bad "poolSize" or "volume": that field's default;
//  - an unknown clip name: that clip is skipped.
// Constructed without loading, the settings are empty: no gap, no sounds.
class SoundManagerSettings : public DataSettings<SoundManagerSettings> {
 public:
  static constexpr const char* FILE_NAME = "sound_settings.json";
  static constexpr float DEFAULT_DELAY_MUTE_MODIFIER = 0.06f;

  float delayMuteModifier = 0.0f;
  std::vector<SoundEffect> soundEffects;

  float DelayMuteModifier() const { return delayMuteModifier; }
  const std::vector<SoundEffect>& SoundEffects() const { return soundEffects; }

  void LoadFrom(const DataFile& file);
  // What the file may hold (see DataRule).
  static std::span<const DataRule> Rules();
};

}  // namespace ow::game
