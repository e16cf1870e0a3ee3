#pragma once

#include <memory>

#include "engine/render/Graphics.h"

namespace ow::game {

// The game's emblem for the loading screen, drawn in code: the digger wheel seen from the
// front, a brass tyre around a dark hub with eight pickaxes standing out of it like the
// spokes of a sun, on transparent. The digger's face goes over its middle.
class LogoArt {
 public:
  static constexpr int SIZE = 512;
  // The hub's share of the emblem's width: the face drawn over it fits inside.
  static constexpr float HUB = 0.42f;

  static std::shared_ptr<Texture> Emblem(int size = SIZE);
};

}  // namespace ow::game
