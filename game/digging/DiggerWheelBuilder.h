#pragma once

#include "engine/core/Math.h"
#include "game/board/MergeBoard.h"

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class GameContext;
class InputControls;

// Builds the wheel object: a dynamic 2D body without gravity steered by MoveableBody2D, a spinner with
// SLOT_COUNT pickaxe slots (trigger, mount) on a ring, and the digger's head in the
// middle with the default face, turned by HeadLook. The merge board puts pickaxe models
// (WeaponVisual) on the mounts; Build leaves them empty.
class DiggerWheelBuilder {
 public:
  static constexpr int SLOT_COUNT = MergeBoard::SLOT_COUNT;
  static constexpr float RING_RADIUS = 1.1f;  // world units from the hub to a slot
  static constexpr float SLOT_SIZE = 0.5f;    // side of a slot's trigger
  static constexpr int PLAYER_LAYER = 8;

  // The wheel and its slots are handed what they read of `context`: the pickaxe catalogue
  // (the mounts' pickaxes are looked up in it when a level starts), the wear colours and
  // the burst that throws a broken pickaxe off.
  static GameObject* Build(GameContext& context, InputControls* input, Transform* parent = nullptr);
  // A simple pickaxe model for a slot mount: a handle and a head of `headColor`.
  static GameObject* BuildPickaxeModel(int weaponId, Color headColor, Transform* mount);
};

}  // namespace ow::game
