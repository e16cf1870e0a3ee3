#pragma once

#include <string>

#include "engine/core/Math.h"

namespace ow::game {

// One face skin of the digger. Its art is drawn in code from the two colours until the
// skin textures exist.
struct UnitSkinData {
  std::string localizationKey;
  int id = 0;
  Color headColor = Color::White();
  Color handColor = Color::White();

  int GetId() const { return id; }
};

}  // namespace ow::game
