#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow {
class RectTransform;
}

namespace ow::game {

// Over the gameplay screen (stretched on its canvas): an arrow at the canvas's edge
// toward the blocks left off the screen, one for each of eight directions that has any,
// pointing at the nearest of them.
class OffscreenPointers final : public Component {
 public:
  static constexpr int DIRECTIONS = 8;

  Ref<GameObject> blocks;  // the level's blocks are its children
  float edge = 56;         // canvas units from the canvas's sides and bottom to an arrow's centre
  float topEdge = 190;     // from the top, below the HUD
  std::array<Ref<RectTransform>, DIRECTIONS> arrows;  // each points up unturned

  // Where the arrow toward canvas point `target` goes in a canvas of `size`, and its turn
  // in degrees counter-clockwise from up; none when the point is on the canvas.
  struct Placement {
    Vector2 at;
    float degrees = 0;
  };
  static std::optional<Placement> Place(Vector2 target, Vector2 size, float edge, float topEdge);
  // Which of the eight directions a canvas point lies in, from the canvas's centre.
  static int Direction(Vector2 target, Vector2 size);
  // Arrows showing now. Where frames are drawn only on demand (a headless simulation) the
  // arrows are placed when a frame will be drawn or when this is read.
  int Shown();

  void LateUpdate(float dt) override;

 private:
  int _shown = 0;
  bool _stale = false;  // blocks moved since the arrows were last placed

  void PlaceArrows();
};

}  // namespace ow::game
