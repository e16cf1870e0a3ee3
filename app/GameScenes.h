#pragma once

#include <string>

namespace ow::app {

// Registers every scene the application can open. The game's scenes join here.
void RegisterGameScenes();
// The scene a run opens without --scene: "ApplicationLaunch" once the game registers
// it, else the smoke scene.
std::string StartSceneName();

}  // namespace ow::app
