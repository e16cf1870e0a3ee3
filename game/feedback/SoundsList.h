#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/feedback/SoundEffect.h"

namespace ow::game {

// The sound manager's run-time record of one sound type.
struct SoundsList {
  float delay = 0.0f;                       // remaining silence; the type plays only at 0 or below
  SoundEffect* settings = nullptr;          // the configured entry (in the settings asset), or none
  std::vector<Ref<AudioSource>> audioList;  // the pool, in creation order
};

}  // namespace ow::game
