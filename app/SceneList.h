#pragma once

#include <string>

namespace ow::app {

// Registers every scene the application can open: the showcases of app/ and the game's
// own (game::RegisterGameScenes).
void RegisterAllScenes();
// The scene a run opens without --scene: "ApplicationLaunch" once the game registers
// it, else the smoke scene.
std::string StartSceneName();

}  // namespace ow::app
