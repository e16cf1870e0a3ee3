#pragma once

#include <memory>

#include "engine/render/Graphics.h"
#include "game/catalogue/PickaxeData.h"

namespace ow::game {

// A flat picture of a pickaxe model for the interface: the model of PickaxeArt drawn
// from the front, tilted the way icons show a pick (head up and to the right), shaded by
// its faces, with a dark outline and, for the glowing tiers, a soft halo behind it. The
// image is square, transparent around the pickaxe, and the same on every run.
class PickaxeIcon {
 public:
  static constexpr float TILT_DEGREES = -40;
  static std::shared_ptr<Texture> Make(const PickaxeData& pickaxe, int size);
};

}  // namespace ow::game
