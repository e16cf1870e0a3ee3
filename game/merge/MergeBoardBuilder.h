#pragma once

#include <array>

#include "engine/core/Math.h"
#include "game/merge/MergeController.h"

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class GameContext;
class MergeSystem;

// What MergeBoardBuilder made, for the lobby to wire its screen to.
struct MergeBoardParts {
  MergeController* controller = nullptr;
  MergeSystem* system = nullptr;
  GameObject* root = nullptr;
  std::array<Transform*, MergeController::PLACE_COUNT> places{};
  Transform* ground = nullptr;
  Transform* container = nullptr;
};

// Builds the lobby's board in the world beside a wheel made by DiggerWheelBuilder: nine
// tiles around `centre` (1.6 units apart, cell 4 in the middle), the ground plane on the
// layer "Ground" that the pointer ray tests, the held-pickaxe container, both highlight
// markers, the pools (from the context's MergePools) and the controller wired to the
// context's profile, catalogues and the board's events. With a `touchParent` (a canvas or a
// screen) a full-size touch area is put at the back of it, so buttons above it keep their
// presses. MergeSystem starts everything when the scene's build is complete.
class MergeBoardBuilder {
 public:
  static constexpr Vector3 DEFAULT_CENTRE{0, -2.6f, 0};
  // Where a content object sits in its cell, a little larger than on the wheel: the
  // pickaxe's handle starts below the centre, so the whole model is centred; slightly in
  // front of the tile.
  static constexpr float CELL_SCALE = 1.3f;
  static constexpr Vector3 CELL_ANCHOR{0, -0.55f * CELL_SCALE, -0.25f};
  // Turned a little about the vertical, so the models show their depth.
  static constexpr Vector3 CELL_TURN{-10, 24, 0};
  // The held pickaxe floats a little above the finger and nearer the camera.
  static constexpr Vector3 HELD_OFFSET{0, -0.35f, -1.2f};
  static constexpr float HELD_SCALE = 1.5f;

  static MergeBoardParts Build(GameObject& wheel, GameContext& context, Vector3 centre = DEFAULT_CENTRE,
                               Transform* touchParent = nullptr, Transform* lobbyUI = nullptr);
};

}  // namespace ow::game
