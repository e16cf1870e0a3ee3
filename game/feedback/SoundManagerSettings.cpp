/*
 * Turns the sound data file into the list of SoundEffect entries the sound manager builds its
 * pools from. The rules table gives the limits and defaults of each field, and LoadFrom walks the
 * array by index, turning type names into enum values and clip names into shared clips. Bad
 * entries and clips are reported and passed over, so one mistake does not cost the rest of the
 * set.
 */
#include "game/feedback/SoundManagerSettings.h"

#include "engine/core/Format.h"
#include "engine/data/DataFile.h"
#include "game/feedback/SoundLibrary.h"

namespace ow::game {

namespace {
// One entry per sound type at most matters (a later one replaces an earlier one); each
// pooled source is a live audio source, so pools stay small.
constexpr DataRule RULES[] = {
    {.field = "delayMuteModifier",
     .type = DataType::Number,
     .min = 0,
     .max = 10,
     .defaultValue = SoundManagerSettings::DEFAULT_DELAY_MUTE_MODIFIER},
    {.field = "soundEffects", .type = DataType::List, .maxLength = 64},
    {.field = "soundEffects[].effectType", .type = DataType::Text, .maxLength = 64},
    {.field = "soundEffects[].effectKey", .type = DataType::Text, .maxLength = 64, .optional = true},
    {.field = "soundEffects[].audioClips", .type = DataType::Texts, .maxLength = 16},
    {.field = "soundEffects[].poolSize",
     .type = DataType::Int,
     .min = 0,
     .max = 16,
     .defaultValue = 1,
     .optional = true},
    {.field = "soundEffects[].volume",
     .type = DataType::Number,
     .min = 0,
     .max = 1,
     .defaultValue = 1,
     .optional = true},
};
}  // namespace

std::span<const DataRule> SoundManagerSettings::Rules() { return RULES; }

void SoundManagerSettings::LoadFrom(const DataFile& file) {
  // Comes first so that the early return below counts as loaded too.
  MarkLoaded();
  // On this path the file's delayMuteModifier is not read either.
  if (!file.HasArray("soundEffects")) {
    file.Size("soundEffects");  // logs the missing or mistyped field
    SoundLibrary::FillDefaults(*this);
    return;
  }
  std::size_t count = file.Size("soundEffects");
  delayMuteModifier = file.Float("delayMuteModifier");
  // Loading again replaces the earlier entries instead of adding to them.
  soundEffects.clear();
  for (std::size_t i = 0; i < count; ++i) {
    if (!file.Has("soundEffects[].effectType", i)) {
      file.Text("soundEffects[].effectType", i);  // logs the missing field
      continue;
    }
    std::string typeName = file.Text("soundEffects[].effectType", i);
    std::optional<SoundEffectType> type = ParseSoundEffectType(typeName);
    // "none" is a name the parser accepts, so it has to be turned away here; "count" already fails
    // to parse.
    if (!type || *type == SoundEffectType::none) {
      file.Report("soundEffects[].effectType", i, "is not a sound type; skipping the entry");
      continue;
    }
    SoundEffect effect;
    effect.effectType = *type;
    effect.effectKey = file.Text("soundEffects[].effectKey", i);
    effect.poolSize = file.Int("soundEffects[].poolSize", i);
    effect.volume = file.Float("soundEffects[].volume", i);
    std::vector<std::string> clips = file.Texts("soundEffects[].audioClips", i);
    for (std::size_t c = 0; c < clips.size(); ++c) {
      if (auto clip = SoundLibrary::Clip(clips[c])) {
        effect.audioClips.push_back(std::move(clip));
      } else {
        // The index is the clip's place in its entry: a bad second name is reported as
        // soundEffects[].audioClips[1].
        file.Report(Format("soundEffects[].audioClips[{0}]", c), i,
                    Format("names no clip \"{0}\"; skipping the clip", clips[c]));
      }
    }
    // An entry whose clip names were all unknown is still added, with an empty clip list.
    soundEffects.push_back(std::move(effect));
  }
}

}  // namespace ow::game
