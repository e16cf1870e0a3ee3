#pragma once

#include <string>

namespace ow::game {

// One level of the level list: its grid file and what the lobby offers on it.
// A field of 0 means "use the balance's default".
struct LevelData {
  std::string source;     // file name of the level grid under assets/levels
  std::string text;       // the grid itself, read from `source` when the balance loads
  std::string textError;  // why `text` could not be read (empty when it was)
  int weaponId = 0;
  int weaponPrice = 0;
  int rvWeaponId = 0;
};

}  // namespace ow::game
