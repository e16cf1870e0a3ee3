#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace ow {

// Numbered places of the running game that `drag-slot` drags between (the merge board's
// cells and the wheel's slots): the game registers one locator that answers the world
// point of a place index, or nothing when the open scene has no such place. Process-wide
// like the script names.
class ScriptPlaces {
 public:
  using Locator = std::function<std::optional<Vector3>(int index)>;

  static void Register(Locator locator);
  static std::optional<Vector3> Locate(int index);
};

}  // namespace ow
