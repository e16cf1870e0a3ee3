#include "game/catalogue/LevelPainterMono.h"

#include "game/catalogue/LevelPainter.h"
#include "game/core/assets/DataAssets.h"

namespace ow::game {

void LevelPainterMono::PaintLevel() {
  LevelPainter& painter = levelPainter ? *levelPainter : DataAssets::Get<LevelPainter>();
  painter.ApplyLevelSkin(themeId ? themeId() : 1, skyObject.Get());
}

}  // namespace ow::game
