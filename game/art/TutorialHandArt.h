#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace ow {
class Texture;
}

namespace ow::game {

// The tutorial's hand drawn in code: a white cartoon glove pointing up and to the left,
// with a blue cuff. `FINGERTIP` is where the index finger's tip lies, as a pivot (0..1
// from the bottom left), so a hand placed there points at exactly that spot.
class TutorialHandArt {
 public:
  static constexpr int SIZE = 160;
  static constexpr Vector2 FINGERTIP{0.29f, 0.92f};
  // `mirrored`: pointing up and to the right, the tip at (1 - FINGERTIP.x, FINGERTIP.y).
  static std::shared_ptr<Texture> Make(bool mirrored = false);
  // One image of each hand per run, painted when it is first drawn.
  static std::shared_ptr<Texture> Shared(bool mirrored);
};

}  // namespace ow::game
