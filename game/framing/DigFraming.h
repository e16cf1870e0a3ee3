#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow {
class Camera;
}

namespace ow::game {

// On the camera rig of a level: where the rig should be so the view frames what is left
// to dig. The blocks still standing and the wheel are centred in the part of the view the
// HUD leaves free at the top; when they do not fit, the view keeps the wheel inside it,
// `margin` from the edges, as near that centre as it can.
class DigFraming final : public Component {
 public:
  Ref<GameObject> blocks;  // the level's blocks are its children
  Ref<Camera> camera;
  float distance = 20;       // from the rig to the blocks' plane
  float hudTop = 0.14f;      // the share of the view's height the HUD covers at the top
  float margin = 2;          // world units between the wheel and the view's edge
  float wheelRadius = 1.5f;  // kept in the frame with the blocks

  // The rig's position for the wheel at `wheel` (z: the rig's own distance).
  Vector3 Aim(Vector3 wheel) const;
  // The box of the blocks standing, on the blocks' plane; none when all are gone.
  std::optional<Rect> StandingBlocks() const;
  // Half the view's width and height on the blocks' plane.
  Vector2 HalfView() const;
};

}  // namespace ow::game
