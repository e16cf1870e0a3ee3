#pragma once

#include <memory>

#include "engine/render/Graphics.h"

namespace ow::game {

// Crack images laid over a damaged block, light to heavy: dark strokes on transparent,
// each stage holding every stroke of the stages before it and more, so a block only
// ever cracks further. Stage 0 is the first crack; stages past the last give the last.
class CrackArt {
 public:
  static constexpr int STAGES = 5;
  static constexpr int TEXTURE_SIZE = 128;
  static std::shared_ptr<Texture> Stage(int stage, int size = TEXTURE_SIZE);
};

}  // namespace ow::game
