#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow {
class Camera;
class UICanvas;
}  // namespace ow

namespace ow::game {

// On the camera rig of a level: where the rig should be so the view frames what is left
// to dig. Along each axis the blocks still standing and the wheel are centred in the part
// of the view the HUD leaves free at the top; where they do not fit, the view follows the
// wheel but stops at the blocks' far ends, so it never shows empty ground beyond them.
// The wheel stays `margin` inside the view.
class DigFraming final : public Component {
 public:
  Ref<GameObject> blocks;  // the level's blocks are its children
  Ref<Camera> camera;
  float distance = 20;       // from the rig to the blocks' plane
  Ref<UICanvas> hud;         // the canvas of the gameplay screen; unset: `hudTop` holds
  float hudUnits = 190;      // canvas units the HUD takes below the canvas's top
  float hudTop = 0.15f;      // the share of the view's height the HUD covers without a canvas
  float margin = 2;          // world units between the wheel and the view's edge
  float wheelRadius = 1.5f;  // kept in the frame with the blocks

  // The rig's position for the wheel at `wheel` (z: the rig's own distance).
  Vector3 Aim(Vector3 wheel) const;
  // The box of the blocks standing, on the blocks' plane; none when all are gone.
  std::optional<Rect> StandingBlocks() const;
  // Half the view's width and height on the blocks' plane.
  Vector2 HalfView() const;
  // The share of the screen's height from its top to the HUD's bottom: more under a
  // notch, where the canvas starts lower.
  float HudShare() const;

 private:
  float Centre(float lo, float hi, float wheel, float half, float band) const;
  static std::optional<Rect> Walk(const GameObject& root);

  // The standing blocks' box as last walked, kept while the blocks' root and its
  // children are as they were then (the camera asks for it every physics step).
  mutable Ref<GameObject> _standingOf;
  mutable unsigned _standingVersion = 0, _standingChildren = 0;
  mutable std::optional<Rect> _standing;
};

}  // namespace ow::game
