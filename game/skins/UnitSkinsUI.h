#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/catalogue/LevelSkin.h"
#include "game/catalogue/UnitSkinData.h"
#include "game/core/profile/PlayerData.h"
#include "game/ui/SingleScreen.h"

namespace ow {
class Text;
class Texture;
class Transform;
}  // namespace ow

namespace ow::game {

class LevelPainter;
class LevelPainterMono;
class PlayerDataUI;
class SkinButton;
class SkinsCollection;
class SkinsTabButton;

// The skins screen: two pages of buttons, the digger's face skins and the level themes.
// Both unlock by progress alone: the face skin at catalogue position i from level
// i / 6 + 2, a theme from its access level. A choice holds in the profile at once and
// shows at once (the shared materials, the level behind the lobby repainted); it is
// written to the store when the screen closes. It also keeps the mark on the lobby's
// skins button, shown on the early levels until the screen is opened on the level.
class UnitSkinsUI final : public SingleScreen, public PlayerData::IPlayerDataListener {
 public:
  static constexpr int SKINS_TAB = 0;
  static constexpr int THEMES_TAB = 1;
  // The buttons' names: the prefix and the id ("SkinButton_101", "ThemeButton_2").
  static constexpr const char* SKIN_BUTTON_PREFIX = "SkinButton_";
  static constexpr const char* THEME_BUTTON_PREFIX = "ThemeButton_";

  SkinsCollection* skinsCollection = nullptr;
  PlayerDataUI* playerDataUI = nullptr;
  Ref<GameObject> alarmMark;
  Transform* skinButtonsRoot = nullptr;
  std::function<SkinButton*(Transform& parent)> skinButtonTemplate;
  LevelPainterMono* levelPainterMono = nullptr;  // null: no level to repaint
  LevelPainter* levelPainter = nullptr;
  std::function<SkinButton*(Transform& parent)> themeButtonTemplate;
  Transform* themeButtonsRoot = nullptr;
  Ref<GameObject> skinsRoot;
  Ref<GameObject> themesRoot;
  // Handed over by its builder: the tabs, the chosen skin's name, the theme pictures,
  // and where the close button goes back through.
  SkinsTabButton* skinsTab = nullptr;
  SkinsTabButton* themesTab = nullptr;
  Text* skinNameLabel = nullptr;
  std::function<std::shared_ptr<Texture>(const LevelSkin&)> themeIcons;
  std::function<void()> close;

  ScreenType GetScreenType() const override { return ScreenType::UnitSkins; }
  void Init() override;
  void Show() override;
  void StartHide() override;
  void ShowSkins();
  void ShowThemes();
  void OnTabClick(int tabIndex);
  void OnSkinButtonClick(int skinId);
  void OnThemeButtonClick(int themeId);
  void OnCloseButtonClick();
  void OnPlayerDataChanged(PlayerData& /*data*/, PlayerData::DataType /*dataType*/, int /*amount*/) override {}
  void OnDisable() override;

  // Whether the mark on the lobby's button shows for this profile and this many skins.
  static bool MarkVisible(int currentWin, int lastSkinsShopWin, int skinCount);
  const std::vector<SkinButton*>& SkinButtons() const { return _skinButtons; }
  const std::vector<SkinButton*>& ThemeButtons() const { return _themeButtons; }

 private:
  void RefreshSkinFrames();
  void RefreshThemeFrames();
  void ShowSkinName();
  void PlayClick();

  std::vector<SkinButton*> _skinButtons;
  std::vector<SkinButton*> _themeButtons;
  std::vector<UnitSkinData> _skinsData;
  std::vector<LevelSkin> _themesData;
  int _currentSkinId = 0;
  int _currentThemeId = 0;
};

}  // namespace ow::game
