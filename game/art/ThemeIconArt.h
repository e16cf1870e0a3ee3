#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/render/Graphics.h"

namespace ow::game {

struct LevelSkin;

// The theme buttons' pictures, drawn in code: a little landscape of the theme (its sky
// from the theme record, its ground from the level art, and a sign of the place: a
// flower, a cactus, an ice peak, a volcano, crystals) in the upper left quarter of a
// square; the icon quad shows only that quarter. Names are "theme_<place>", the place
// one of "meadow", "desert", "glacier", "volcano", "crystal".
class ThemeIconArt {
 public:
  static constexpr int SIZE = 256;

  static std::span<const std::string_view> Names();
  static bool Has(std::string_view iconName);
  // The icon of the theme's `icon` name, painted when first drawn and shared for the
  // run. An unknown name is one error line (once per name and run) and the meadow's.
  static std::shared_ptr<Texture> Shared(const LevelSkin& theme);
  static std::shared_ptr<Texture> Make(const LevelSkin& theme);
};

}  // namespace ow::game
