#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Graphics.h"

namespace ow::game {

// How the ground of a level theme is drawn. The theme list itself, with its sky colours,
// is the data file themes.json (LevelPainter); its "texture" names one of these.
struct LevelTheme {
  std::string name;
  std::string textureName;  // the name themes.json gives the texture
  Color groundLow;          // the ground texture's darkest tone
  Color groundHigh;         // and its lightest
  Color accent;             // pebbles, cracks, glints drawn into the ground
};

// The five themes of the levels, by name: "earth", "desert", "ice", "lava", "crystal".
class LevelThemes {
 public:
  static constexpr std::string_view DEFAULT = "earth";
  static std::span<const LevelTheme> All();
  // An unknown name is one error line (once per name and run) and the "earth" theme.
  static const LevelTheme& Get(std::string_view name);
  static bool Has(std::string_view name);
  // The theme whose ground themes.json names `textureName` ("ground_meadow"); an unknown
  // name is one error line (once per name and run) and the "earth" theme.
  static const LevelTheme& ForTexture(std::string_view textureName);
  static bool HasTexture(std::string_view textureName);
  // A tiling ground image of the theme, the same every run.
  static std::shared_ptr<Texture> GroundTexture(const LevelTheme& theme, int size = 128);
  // The same image shared by every level of the theme in a run, painted when a level
  // first draws it.
  static std::shared_ptr<Texture> SharedGround(const LevelTheme& theme, int size = 128);
};

}  // namespace ow::game
