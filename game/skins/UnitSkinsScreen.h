#pragma once

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class GameContext;
class LevelPainterMono;
class UnitSkinsUI;

// Builds the skins screen under a canvas: a panel with two tabs (faces, themes), the
// chosen face's name, a grid of face buttons and a grid of theme buttons, a coin counter
// and a close button. Object names are stable, for scripts: UnitSkinsScreen,
// SkinsTabFaces, SkinsTabThemes, SkinsPage, ThemesPage, SkinName, SkinButton_<id> and
// ThemeButton_<id> with their parts <button>Level (the "Lv.N" label of a locked entry)
// and <button>InUse (the mark of the chosen one), SkinsCoinCounter, SkinsCoins,
// SkinsCloseButton.
class UnitSkinsScreen {
 public:
  // `levelPainter` repaints the level behind the lobby when a theme is chosen (null: none).
  static UnitSkinsUI* Build(Transform& canvas, GameContext& context, LevelPainterMono* levelPainter);
  // The red mark "SkinsMark" for the lobby's skins button, built hidden under `button`.
  static GameObject* BuildMark(Transform& button);
};

}  // namespace ow::game
