#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class Image;
}

namespace ow::game {

// Strips chosen interface elements from a scene when it starts (for clean video
// captures): images go clear, keeping their colour, and objects go inactive. Nothing
// restores them.
class VideoUIDisabler : public Component {
 public:
  std::vector<Ref<Image>> imagesToHide;
  std::vector<Ref<GameObject>> objectsToHide;

  void Start() override;
};

}  // namespace ow::game
