#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace ow::game {

// Creates the sound manager the first time a scene with a loader opens: from
// soundManagerTemplate, at the world origin, kept across scene loads and registered as
// SoundManager::Instance. Later loaders find it there and do nothing.
class SoundManagerLoader : public Component {
 public:
  // The game's manager: SoundManagerSettings from the data assets (loaded from the data
  // file if start-up has not done so) and plain audio sources.
  static Template DefaultManagerTemplate();

  Template soundManagerTemplate = DefaultManagerTemplate();

  void Awake() override;
};

}  // namespace ow::game
