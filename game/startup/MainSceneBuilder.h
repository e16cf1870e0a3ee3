#pragma once

#include "engine/core/Math.h"

namespace ow {
class Scene;
}

namespace ow::game {

// Builds "Main", the lobby and the level together: the level of CurrentWin laid out in
// the world with the merge board in front of it, below the wheel the board arms; then
// the screens: the lobby, the gameplay HUD, the results, the settings, the gift box
// picker and the scene fader. Build steps run behind the loading bar, in a window as
// many a frame as its time allows.
class MainSceneBuilder {
 public:
  // The lobby frames the wheel and the board the same way on every level; the level's
  // own framing takes over once it starts.
  static constexpr float LOBBY_CAMERA_DISTANCE = 18;
  // From the wheel's hub to the board's centre cell, and in front of the level's blocks.
  static constexpr Vector3 BOARD_OFFSET{0, -5.6f, -0.8f};
  // The plane the finger's ray meets: between the board and the wheel, so both lie
  // close enough to it that a touch lands where it looks.
  static constexpr float GROUND_Z = -0.5f;
  // Pickaxes on the wheel are drawn larger than on the board, the head over the slot's
  // trigger, as the level draws them.
  static constexpr float WHEEL_PICKAXE_SCALE = 1.25f;
  static constexpr float WHEEL_PICKAXE_INSET = 1.0f;
  // Board content is drawn larger than the board's own default, so a pickaxe fills most
  // of its cell; the anchor moves down with it so the content stays centred.
  static constexpr float BOARD_CONTENT_SCALE = 1.2f;
  static constexpr float CONTENT_ANCHOR_Y = -0.5f;  // per unit of scale: a pickaxe's head is its bulk

  static void BuildWorld(Scene& scene);
  static void BuildScreens(Scene& scene);
};

}  // namespace ow::game
