#pragma once

#include "game/core/events/ScriptableEvent.h"

namespace ow::game {

// The events of a level that the camera and the effects listen to (a data asset).
class LevelEvents {
 public:
  ScriptableEvent pickaxeBroken{"pickaxe_broken"};  // a pickaxe broke off the wheel
  ScriptableEvent levelExit{"level_exit"};          // the player gave the level up
  ScriptableEvent levelWon{"level_won"};            // the last block went
};

}  // namespace ow::game
