#pragma once

#include <memory>

#include "engine/render/Graphics.h"

namespace ow::game {

// The digger's face at the centre of the wheel: a round, friendly cartoon face in the
// skin's head colour (big eyes with highlights, rosy cheeks, a grin) under a yellow
// miner's helmet with a lamp, on transparent, for a sprite or a quad.
class DiggerFace {
 public:
  static constexpr int TEXTURE_SIZE = 256;
  static std::shared_ptr<Texture> Make(Color headColor, int size = TEXTURE_SIZE);
  // The same face, painted once per run for each colour and size and then shared (the
  // level and the results screens are built again after every level).
  static std::shared_ptr<Texture> Shared(Color headColor, int size = TEXTURE_SIZE);
};

}  // namespace ow::game
