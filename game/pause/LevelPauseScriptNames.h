#pragma once

namespace ow::game {

// The script names of the level's pause: pause.state (Playing, Paused or AskingToLeave)
// and level.time (seconds of the level in play, paused time left out), in the open scene.
class LevelPauseScriptNames {
 public:
  static void Register();
};

}  // namespace ow::game
