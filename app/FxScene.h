#pragma once

namespace ow {
class Scene;
}

namespace ow::app {

// A showcase of the game's visual effects in the smoke scene's style: ore blocks that
// are hit ("Great!") and burst in their colours, a doubled coin reward label, a lucky
// merge label over a board cell, and a burst of coins flying to a coin counter, played
// again every few seconds so headless screenshots can catch each of them.
class FxScene {
 public:
  static constexpr const char* NAME = "fx";
  static void Register();
  static void Build(Scene& scene);
};

}  // namespace ow::app
