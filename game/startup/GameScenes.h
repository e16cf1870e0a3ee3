#pragma once

namespace ow::game {

// Registers the game's scenes with the engine: the launch scene "ApplicationLaunch",
// where the game starts, and the main scene "Main". The host calls this once, after
// the engine exists and before it loads the launch scene.
void RegisterGameScenes();

}  // namespace ow::game
