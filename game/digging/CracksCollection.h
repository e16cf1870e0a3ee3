#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace ow::game {

// The crack overlays of a block, from the lightest crack to the heaviest. A data asset:
// the art may fill `cracks`; until then EnsureCracks() draws plain procedural ones.
class CracksCollection {
 public:
  static constexpr int PROCEDURAL_COUNT = 5;

  std::vector<std::shared_ptr<Sprite>> cracks;
  // The white square a hit flashes over the block; null: the level's builder has not
  // made it yet.
  std::shared_ptr<Sprite> flash;

  // Null when the collection holds no sprite.
  std::shared_ptr<Sprite> GetCrack(int currentHP, int totalHP) const;
  // Which of `count` sprites shows at `currentHP` of `totalHP`: the heaviest below 1 hit
  // point, else round((1 - current / total) * (count - 1)), halves to even, capped at the
  // heaviest. A total of 0 or below counts as untouched. -1 when count is 0.
  static int CrackIndex(int currentHP, int totalHP, int count);
  // Fills `cracks` with PROCEDURAL_COUNT drawn cracks when it is empty.
  void EnsureCracks();
  // A transparent square with `strokes` dark jagged lines from the centre outward.
  static std::shared_ptr<Texture> DrawCrack(int size, int strokes, unsigned seed);
};

}  // namespace ow::game
