#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/feedback/SoundEffectType.h"

namespace ow::game {

// One configured sound type: its clip variants, how many may overlap and how loud.
class SoundEffect {
 public:
  std::string effectKey;  // a label for people; playback never reads it
  SoundEffectType effectType = SoundEffectType::none;
  std::vector<std::shared_ptr<AudioClip>> audioClips;
  int poolSize = 1;
  float volume = 1.0f;

  // The rotating choice: moves the cursor on, then returns that clip, so from a fresh
  // cursor the first clip returned is the second one. Null when there are no clips.
  std::shared_ptr<AudioClip> GetNext();
  // A uniformly random clip, drawn from the game's random generator. Null when there
  // are no clips.
  std::shared_ptr<AudioClip> GetRandom() const;
  int CurrentIndex() const { return _currentIndex; }

 private:
  int _currentIndex = 0;
};

}  // namespace ow::game
