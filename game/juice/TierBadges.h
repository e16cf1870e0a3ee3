#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow {
class GameObject;
class Text;
}  // namespace ow

namespace ow::game {

class MergeController;

// A small number badge on each pickaxe resting on the board: its tier, so that models
// seen edge-on can be told apart. The badges sit in the interface over the lower right
// corner of their cell, sized to it, and follow the board's content each frame: none on an empty cell,
// a gift box, or while the pickaxe is held.
class TierBadges final : public Component {
 public:
  static constexpr int CELLS = 9;
  // From a cell's centre to its badge, in world units.
  static constexpr Vector3 CORNER{0.52f, -0.5f, -0.3f};
  // A cell's width on screen, in canvas units, that the badges are built for (a portrait
  // phone); on a smaller board, as in a landscape window, they shrink with it.
  static constexpr float BUILT_FOR_CELL = 125;

  MergeController* board = nullptr;
  std::array<GameObject*, CELLS> badges{};
  std::array<Text*, CELLS> labels{};

  // The tier shown on `cell`'s badge, 0 when it is hidden.
  int Shown(int cell) const { return _shown[static_cast<size_t>(cell)]; }

  void LateUpdate(float dt) override;

 private:
  std::array<int, CELLS> _shown{};
};

}  // namespace ow::game
