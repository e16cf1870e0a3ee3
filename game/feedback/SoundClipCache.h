#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineSystem.h"

namespace ow::game {

// The synthesized clips for as long as an engine runs: each is made once per run, and a
// new engine (a restart, the next test) starts without any.
class SoundClipCache final : public EngineSystem {
 public:
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

}  // namespace ow::game
