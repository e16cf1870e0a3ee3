#pragma once

namespace ow {
class Scene;
}

namespace ow::app {

// A showcase of the merge board for screenshots and scripts: the board below the digger
// wheel, with the buy and start buttons, on the profile of the data folder. A fresh
// profile gets a few pickaxes and gift boxes to play with.
class MergeScene {
 public:
  static constexpr const char* NAME = "merge";
  static void Register();
  static void Build(Scene& scene);
};

}  // namespace ow::app
