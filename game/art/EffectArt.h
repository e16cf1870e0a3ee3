#pragma once

#include <memory>

namespace ow {
class Texture;
}

namespace ow::game {

// The pictures of the game's small effects, drawn in code once per run and shared: a
// four-pointed spark, a soft flash, the wheel's socket and the confetti pieces (a strip, a square, a disc
// and a ribbon curl), each with crisp edges so they read as paper, not as blurred dots.
class EffectArt {
 public:
  static constexpr int CONFETTI_KINDS = 4;

  static std::shared_ptr<Texture> Spark();
  static std::shared_ptr<Texture> Flash();
  // A socket of the wheel: a soft disc in a bright rim.
  static std::shared_ptr<Texture> Socket();
  // `kind` is taken modulo CONFETTI_KINDS.
  static std::shared_ptr<Texture> Confetti(int kind);
};

}  // namespace ow::game
