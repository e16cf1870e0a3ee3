#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace ow {

// A rectangle of colour, optionally textured. `cornerColors` (lower-left, upper-left,
// upper-right, lower-right) multiply `color` for gradients. `fillAmount` below 1 shows
// only that fraction of the rect from its left edge (progress bars), texture cut to match.
class Image final : public Graphic {
 public:
  std::shared_ptr<Texture> sprite;
  std::optional<std::array<Color, 4>> cornerColors;
  Rect uvRect{0, 0, 1, 1};
  float fillAmount = 1;
  // Set (by a mesh modifier), one texture coordinate per corner in the corners' order,
  // row 0 on top: they replace uvRect, and a fill below 1 is ignored.
  std::optional<std::array<Vector2, 4>> vertexUvs;

  // Shows a sprite's part of its texture (null: plain colour).
  void SetSprite(const std::shared_ptr<Sprite>& picture) {
    sprite = picture ? picture->texture : nullptr;
    uvRect = picture ? picture->UvRect() : Rect{0, 0, 1, 1};
  }
  void SetVerticalGradient(Color bottom, Color top) { cornerColors = std::array<Color, 4>{bottom, top, top, bottom}; }

  void DrawUI(Graphics& graphics, float groupAlpha) override;
  // Draws the image stretched over `screen` (pixels, origin bottom left) in place of its
  // rect: a backdrop that fills a canvas kept to the safe frame reaches the screen's edges.
  void DrawOver(Graphics& graphics, float groupAlpha, Rect screen);
};

}  // namespace ow
