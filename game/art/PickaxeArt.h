#pragma once

#include <memory>

#include "game/art/MeshLook.h"
#include "game/catalogue/PickaxeData.h"

namespace ow::game {

// The head's form, by tier family.
enum class PickHead { Blunt, Chunky, Curved, Double, Ornate, Broad, Jagged, Crystal };

// A pickaxe model: one mesh in vertex colours (handle, grip, binding, head) under a
// plain material, and for the top tiers a glow colour a halo may be drawn with
// (transparent when none).
struct PickaxeLook : MeshLook {
  PickHead head = PickHead::Blunt;
  Color glow = Color::Clear();
};

// The 16 pickaxe tiers drawn in code. The model stands in the x/y plane: the handle
// along +y from the origin (where a wheel holds it) for one unit, the head across its
// top, facing a camera that looks along +z. Each call builds a fresh model.
class PickaxeArt {
 public:
  static constexpr int GLOW_FROM_TIER = 13;
  static PickHead HeadOf(int tier);
  static PickaxeLook Make(const PickaxeData& pickaxe);
};

}  // namespace ow::game
