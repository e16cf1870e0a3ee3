#pragma once

#include "game/core/events/ScriptableEvent.h"

namespace ow::game {

// The events of a level that the camera and the effects listen to (a data asset).
class LevelEvents {
 public:
  ScriptableEvent pickaxeBroken{"pickaxe_broken"};  // a pickaxe broke off the wheel
};

}  // namespace ow::game
