#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace ow {
class Mesh;
}

namespace ow::game {

// The level's ground as one mesh of square tiles of one texture, mirrored from each tile
// to the next, so neighbours meet on the same texels and no seam shows however far it
// runs. The top row shows the whole texture (a theme's fringe, such as grass, along its
// top edge); the rows below repeat only the part under the fringe.
class GroundMesh {
 public:
  static constexpr float FRINGE = 0.15f;  // the top share of the texture kept for the top row

  // Covers `area` (x, y: its lower left) facing −z, in tiles of `tile` world units; the
  // last column and row are cut to fit.
  static std::shared_ptr<Mesh> Make(Rect area, float tile);
};

}  // namespace ow::game
