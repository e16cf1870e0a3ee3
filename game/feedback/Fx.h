#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "game/feedback/FxType.h"

namespace ow::game {

// One entry of the effects settings: the template pooled for a type, how many copies are
// made up front, how long a lent copy stays out, and whether a world-space spawn outside
// the main camera's view is refused.
struct Fx {
  std::string effectKey;  // a label for people; nothing reads it
  FxType fxType = FxType::None;
  Template fxTemplate;
  int poolSize = 1;
  float lifeTime = 1;
  bool onlyVisibleByCamera = true;
};

}  // namespace ow::game
