#pragma once

#include "engine/core/Component.h"

namespace ow {
class Renderer;
}

namespace ow::game {

// A pickaxe model: which pickaxe it is and the renderer its wear colour goes to. The
// merge board puts these on the wheel's slot mounts.
class WeaponVisual final : public Component {
 public:
  int weaponId = 1;
  Renderer* meshRenderer = nullptr;
};

}  // namespace ow::game
