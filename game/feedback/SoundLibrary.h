#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace ow::game {

class SoundManagerSettings;

// The game's sounds, synthesised in code (the repository holds no audio files): clicks,
// pops, bubbles, chimes, thuds, knocks, a cash jingle and a short fanfare. A clip asked
// for is shared while the engine runs, but its samples are made only when first needed (a play, or
// the audio system's preloading thread), so start-up makes no sound at all. Every clip
// peaks at or below 0.85 and ends in silence, so per-type volumes never clip.
class SoundLibrary {
 public:
  // The clip with this name, or null when there is none.
  static std::shared_ptr<AudioClip> Clip(std::string_view name);
  static std::vector<std::string> ClipNames();
  // The built-in sound set: every playable type with one to three clips, the same set
  // assets/data/sound_settings.json ships with.
  static void FillDefaults(SoundManagerSettings& settings);
};

}  // namespace ow::game
