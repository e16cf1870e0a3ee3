#pragma once

#include <algorithm>
#include <memory>

#include "game/art/ArtCanvas.h"

namespace ow::game {

// The colours of the game's drawn icons: flat fills inside ink outlines.
inline constexpr Color ICON_INK = Color::FromHex(0x2B1B14FF);
inline constexpr Color ICON_WHITE = Color::FromHex(0xFFFFFFFF);
inline constexpr Color ICON_GOLD = Color::FromHex(0xFFC629FF);
inline constexpr Color ICON_GOLD_DARK = Color::FromHex(0xC98A0BFF);
inline constexpr Color ICON_RED = Color::FromHex(0xFF4F5EFF);
inline constexpr Color ICON_RED_LIGHT = Color::FromHex(0xFF7A86FF);
inline constexpr Color ICON_BLUE = Color::FromHex(0x3E8EF7FF);
inline constexpr Color ICON_GREEN = Color::FromHex(0x3DD66BFF);

// What the lobby's and the skills' icons share: the transparent square they are drawn
// on and the gift box both sets show.
class IconArt {
 public:
  static constexpr int MIN_SIZE = 16;

  // A round-capped stroke from (x0, y0) to (x1, y1), in fractions of the icon's side.
  struct Stroke {
    float x0, y0, x1, y1, width;
  };
  // Two ellipses turned 25 degrees either way, their centres at (leftX, y) and (rightX, y).
  struct Bow {
    float leftX, rightX, y, radiusX, radiusY;
  };
  // Where a gift box's parts stand.
  struct GiftBoxShape {
    Stroke box, lid, ribbon;
    Bow bow;
  };

  // A square of `size` pixels (MIN_SIZE at the least), clear, drawn on by
  // `draw(canvas, side)` with the side as a float.
  template <typename Draw>
  static std::shared_ptr<Texture> Square(int size, Draw&& draw) {
    size = std::max(size, MIN_SIZE);
    ArtCanvas canvas(size, size, Color::Clear());
    draw(canvas, static_cast<float>(size));
    return canvas.Result();
  }

  // A red box under a lighter lid, a gold ribbon down its middle and a gold bow on top,
  // all outlined in ink; `s` is the icon's side.
  static void GiftBox(ArtCanvas& c, float s, const GiftBoxShape& shape);
};

}  // namespace ow::game
