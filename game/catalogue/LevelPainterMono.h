#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class GameObject;
}  // namespace ow

namespace ow::game {

class LevelPainter;

// Paints the chosen theme on the level when it starts and whenever the theme changes.
// The profile sits above the catalogues, so the scene binds `themeId` to its BackSkin.
class LevelPainterMono : public Component {
 public:
  Ref<GameObject> skyObject;
  LevelPainter* levelPainter = nullptr;  // null: nothing is painted
  std::function<int()> themeId;          // unset: theme 1

  void Start() override { PaintLevel(); }
  void PaintLevel();
};

}  // namespace ow::game
