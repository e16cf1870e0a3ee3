#pragma once

#include <string>

#include "engine/core/Math.h"

namespace ow::game {

// One level theme: the sky's two colours and the ground's texture. `textureName` names
// the drawn ground texture; `groundLow` and `groundHigh` colour the stand-in noise used
// while no texture of that name is drawn.
struct LevelSkin {
  std::string name;
  int id = 0;
  std::string textureName;
  std::string icon;                   // the theme button's picture, drawn by that name
  int accessLevel = 1;                // the level from which the theme can be chosen
  Color skyTop = Color::White();      // top of the sky
  Color skyBottom = Color::White();   // bottom of the sky
  Color groundLow = Color::White();   // stand-in ground texture, dark end
  Color groundHigh = Color::White();  // stand-in ground texture, light end
};

}  // namespace ow::game
