#include "game/feedback/SoundManagerSettings.h"

#include "engine/core/Log.h"
#include "game/core/DataFile.h"
#include "game/feedback/SoundLibrary.h"

namespace ow::game {

void SoundManagerSettings::Load() { LoadFrom(DataFile::Open(FILE_NAME)); }

void SoundManagerSettings::LoadFrom(const DataFile& file) {
  _loaded = true;
  const nlohmann::json* list = file.IsLoaded() ? file.Find("soundEffects") : nullptr;
  if (!list || !list->is_array()) {
    if (file.IsLoaded()) file.Count("soundEffects");  // logs the missing or wrong field
    SoundLibrary::FillDefaults(*this);
    return;
  }
  delayMuteModifier = file.Read<float>("delayMuteModifier", DEFAULT_DELAY_MUTE_MODIFIER);
  soundEffects.clear();
  for (size_t i = 0; i < list->size(); ++i) {
    std::string entry = Format("soundEffects[{0}]", static_cast<int>(i));
    std::string typePath = entry + ".effectType";
    const nlohmann::json* typeField = file.Find(typePath);
    if (!typeField || !typeField->is_string()) {
      file.Read<std::string>(typePath, "");  // logs the missing or wrong field
      continue;
    }
    std::optional<SoundEffectType> type = ParseSoundEffectType(typeField->get<std::string>());
    if (!type || *type == SoundEffectType::none) {
      Log::Error("DataFile: {0}: field \"{1}\" is not a sound type; skipping the entry", file.FileName(), typePath);
      continue;
    }
    SoundEffect effect;
    effect.effectType = *type;
    effect.effectKey = file.ReadOptional<std::string>(entry + ".effectKey", "");
    effect.poolSize = file.ReadOptional<int>(entry + ".poolSize", effect.poolSize);
    effect.volume = file.ReadOptional<float>(entry + ".volume", effect.volume);
    auto clips = file.Read<std::vector<std::string>>(entry + ".audioClips", {});
    for (size_t c = 0; c < clips.size(); ++c) {
      if (auto clip = SoundLibrary::Clip(clips[c])) {
        effect.audioClips.push_back(std::move(clip));
      } else {
        Log::Error("DataFile: {0}: field \"{1}.audioClips[{2}]\" names no clip \"{3}\"; skipping the clip",
                   file.FileName(), entry, static_cast<int>(c), clips[c]);
      }
    }
    soundEffects.push_back(std::move(effect));
  }
}

}  // namespace ow::game
