#pragma once

#include "game/arena/ArenaLobbyButton.h"

namespace ow {
class Scene;
}

namespace ow::game {

// Builds the arena scene: the walled ground of several themes, the orb grid, coins,
// a basket per agent, the player's agent against five bots, the following camera and
// the interface (ArenaHud, the joystick, the end screen).
class ArenaSceneBuilder {
 public:
  static constexpr const char* SCENE_NAME = ArenaLobbyButton::SCENE_NAME;
  static constexpr int WALL_LAYER = 20;
  static constexpr int GROUND_LAYER = 21;
  static constexpr float HALF_SIZE = 12;  // the arena is 24 x 24 units
  static constexpr int GRID_CELLS = 40;   // orbs on a 40 x 40 grid
  static constexpr float ORB_SIZE = 0.5f;

  static void Register();
  static void Build(Scene& scene);
};

}  // namespace ow::game
