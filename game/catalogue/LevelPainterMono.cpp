/*
 * Passes the theme and sky object to the painter, asking `themeId` afresh each time.
 */
#include "game/catalogue/LevelPainterMono.h"

#include "game/catalogue/LevelPainter.h"

namespace ow::game {

void LevelPainterMono::PaintLevel() {
  if (levelPainter) levelPainter->ApplyLevelSkin(themeId ? themeId() : 1, skyObject.Get());
}

}  // namespace ow::game
