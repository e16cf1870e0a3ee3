#pragma once

namespace ow {
class Scene;
}

namespace ow::game {

class ArenaMatch;

// The arena's canvas: time, leaderboard, heads and crown, the joystick over the whole
// screen, the bank message and the end screen with its continue button.
class ArenaHudBuilder {
 public:
  static void Build(Scene& scene, ArenaMatch& match);
};

}  // namespace ow::game
