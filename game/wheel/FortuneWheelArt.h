#pragma once

#include <memory>

#include "engine/render/Graphics.h"

namespace ow::game {

// The fortune wheel drawn in code. Every picture is a square `size` pixels wide, centred
// on the wheel's hub, and shared by key through the render registry.
class FortuneWheelArt {
 public:
  static constexpr int SIZE = 512;

  // One sector of a wheel of `sectors`, pointing up from the hub: white, brighter towards
  // the rim, to be tinted by the image's colour.
  static std::shared_ptr<Texture> Sector(int sectors);
  // Golden lines between the sectors of a wheel of `sectors` whose first sector points up.
  static std::shared_ptr<Texture> Dividers(int sectors);
  // The golden rim with `bulbs` lights, the lit ones every other bulb when `lit` is
  // odd or even.
  static std::shared_ptr<Texture> Rim(int bulbs, bool evenLit);
  // The hub: a golden boss with a ring of studs.
  static std::shared_ptr<Texture> Hub();
  // The pointer: a red drop with a golden edge, its tip at the bottom; width x height.
  static std::shared_ptr<Texture> Pointer();
  static constexpr int POINTER_WIDTH = 96;
  static constexpr int POINTER_HEIGHT = 128;

  static std::shared_ptr<Texture> MakeSector(int sectors);
  static std::shared_ptr<Texture> MakeDividers(int sectors);
  static std::shared_ptr<Texture> MakeRim(int bulbs, bool evenLit);
  static std::shared_ptr<Texture> MakeHub();
  static std::shared_ptr<Texture> MakePointer();
};

}  // namespace ow::game
