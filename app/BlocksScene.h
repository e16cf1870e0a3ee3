#pragma once

namespace ow {
class Scene;
}

namespace ow::app {

// A showcase of the digging art for screenshots: the 26 ore blocks in a grid, the 16
// pickaxe tiers, the crack stages on a block, the digger's face and the five themes'
// grounds, under the first theme's sky.
class BlocksScene {
 public:
  static constexpr const char* NAME = "blocks";
  static void Register();
  static void Build(Scene& scene);
};

}  // namespace ow::app
