#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Graphics.h"

namespace ow::game {

// One look of a level: the sky's two colours and how the ground is drawn.
struct LevelTheme {
  std::string name;
  Color skyTop;
  Color skyBottom;
  Color groundLow;   // the ground texture's darkest tone
  Color groundHigh;  // and its lightest
  Color accent;      // pebbles, cracks, glints drawn into the ground
};

// The five themes of the levels, by name: "earth", "desert", "ice", "lava", "crystal".
class LevelThemes {
 public:
  static constexpr std::string_view DEFAULT = "earth";
  static std::span<const LevelTheme> All();
  // An unknown name is one error line (once per name and run) and the "earth" theme.
  static const LevelTheme& Get(std::string_view name);
  static bool Has(std::string_view name);
  // A tiling ground image of the theme, the same every run.
  static std::shared_ptr<Texture> GroundTexture(const LevelTheme& theme, int size = 128);
};

}  // namespace ow::game
