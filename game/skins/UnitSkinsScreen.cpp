/*
 * Assembles the object tree of the skins screen in code and wires it to a UnitSkinsUI component,
 * which then runs it. Build fills that component's fields with the catalogues and profile from the
 * context, the two page roots, the tabs and two functions that make entries. The grids start
 * empty: the screen calls those functions later, when it first shows a page. Clicks travel from a
 * Button through SkinButton or SkinsTabButton back to the screen, and the handlers hold Ref
 * handles which they test before use. The lobby's red mark is built separately and starts hidden.
 */
#include "game/skins/UnitSkinsScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ThemeIconArt.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/context/GameContext.h"
#include "game/core/profile/PlayerData.h"
#include "game/skins/HeightFit.h"
#include "game/skins/SkinButton.h"
#include "game/skins/SkinsTabButton.h"
#include "game/skins/UnitSkinIcon.h"
#include "game/skins/UnitSkinsUI.h"
#include "game/ui/NotificationAnimation.h"
#include "game/ui/RightToLeftMirror.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SpriteButton.h"
#include "game/uikit/SoundButton.h"
#include "game/uikit/UIKit.h"

namespace ow::game {
namespace {

constexpr Color BACKDROP = Color::FromHex(0x0A0F1EE6);
constexpr Color MARK_RED = Color::FromHex(0xFF4F5EFF);
constexpr Color NORMAL_FRAME = Color::FromHex(0x6F8FD0FF);
constexpr Color IN_USE_FRAME = Color::FromHex(0x45E06BFF);
constexpr Color LOCKED_FRAME = Color::FromHex(0x4A5068FF);
constexpr Color WELL = Color::FromHex(0x22355FFF);
constexpr Vector2 PANEL{660, 1060};
constexpr Vector2 TAB{288, 88};
constexpr float SKIN_CELL = 134;
constexpr float THEME_CELL = 190;
constexpr float GRID_SPACING = 16;
constexpr float COIN_COUNT_SECONDS = 0.5f;
// The panel takes 1060 of these units, which leaves 200 for the ribbon and the margin. A taller
// PANEL needs this raised by the same amount.
constexpr float FIT_HEIGHT = 1260;  // the panel, its title ribbon and a margin

// One entry: a frame, the picture on a dark well, the green tick of the chosen one and
// the dark plate with the level of a locked one.
SkinButton* MakeEntry(Transform& parent, float side, bool faceSkin) {
  RectTransform* rect = UIKit::Rect("Entry", parent, {0.5f, 0.5f}, {0, 0}, {side, side});
  GameObject& object = rect->GetGameObject();
  auto* frame = object.AddComponent<Image>();
  frame->sprite = Textures::RoundedRect(128, 128, 26, Color::White());
  auto* click = object.AddComponent<Button>();
  object.AddComponent<ScaleButton>();
  object.AddComponent<SoundButton>();
  // SkinButton gets the frame, icon, tick and plate as plain pointers to parts of this same entry.
  // It is handed all three frame colours here, so the choice between them is made there and not in
  // this function.
  auto* button = object.AddComponent<SkinButton>();
  button->frame = frame;
  button->normalColor = NORMAL_FRAME;
  button->inUseColor = IN_USE_FRAME;
  button->lockedColor = LOCKED_FRAME;
  Transform& t = rect->GetTransform();
  // The well is 14 smaller than the entry, so 7 units of frame show on each side: a 134 entry has
  // a 120 well, a 190 entry a 176 one. The icon is 18 smaller and leaves 2 more units of well
  // around the picture. Only the frame's colour tells the states apart at the edge, so the well
  // must not cover it.
  Image* well = UIKit::Picture("Well", t, {0.5f, 0.5f}, {0, 0}, {side - 14, side - 14},
                               Textures::RoundedRect(128, 128, 22, Color::White()));
  well->color = WELL;
  Image* icon = UIKit::Picture("Icon", t, {0.5f, 0.5f}, {0, 0}, {side - 18, side - 18}, nullptr);
  // The same entry serves both pages; this flag tells the icon whether it carries a face or a
  // theme.
  icon->GetGameObject().AddComponent<UnitSkinIcon>()->SetSkin(faceSkin);
  button->icon = icon;

  Image* tick = UIKit::Picture("InUse", t, {1, 1}, {-14, -14}, {40, 40}, Textures::Circle(64, Color::White()));
  tick->color = IN_USE_FRAME;
  UIKit::Label("Label", tick->GetGameObject().GetTransform(), "", 28, Color::White())->SetText("✓");
  // The tick and the level plate both start inactive, so a new entry shows neither until its state
  // is set through SkinButton.
  button->inUseMark = &tick->GetGameObject();
  tick->GetGameObject().SetActive(false);

  // The plate's width follows the entry, about 94 units on a face and 133 on a theme, while its
  // height stays at 40.
  Image* plate = UIKit::Panel("LevelPlate", t, {0.5f, 0}, {0, 26}, {side * 0.7f, 40}, UIKit::PLATE_TOP,
                              UIKit::PLATE_BOTTOM, 18, 2);
  button->lockedByLevelLabel =
      UIKit::Label("Level", plate->GetGameObject().GetTransform(), "", 26, UIKit::GOLD, TextAnchor::MiddleCenter, 4);
  button->lockedByLevelPlate = &plate->GetGameObject();
  plate->GetGameObject().SetActive(false);

  // The handler looks the button up through a Ref at click time, so a click that arrives after the
  // entry is gone does nothing.
  click->onClick.AddListener([ref = Ref<SkinButton>(button)] {
    if (SkinButton* b = ref.Get()) b->OnButtonClick();
  });
  return button;
}

// Makes one tab, centred on x from the panel's middle. A click goes to SkinsTabButton first, and
// the callback set here passes the index on to OnTabClick, so the index must be one of the
// UnitSkinsUI tab constants.
SkinsTabButton* MakeTab(std::string_view name, Transform& parent, float x, std::string_view key, int index,
                        UnitSkinsUI* screen) {
  RectTransform* rect = UIKit::Rect(name, parent, {0.5f, 1}, {x, -96}, TAB);
  GameObject& object = rect->GetGameObject();
  auto* hit = object.AddComponent<Image>();
  // The tab's own image is fully transparent; its visible look comes from the three child panels
  // made below.
  hit->color = Color::Clear();
  auto* click = object.AddComponent<Button>();
  auto* sprite = object.AddComponent<SpriteButton>();
  Transform& t = rect->GetTransform();
  auto look = [&](const char* lookName, Color top, Color bottom) {
    return &UIKit::Panel(lookName, t, {0.5f, 0.5f}, {0, 0}, TAB, top, bottom, 30, 4)->GetGameObject();
  };
  sprite->normal = look("Normal", UIKit::ROW_TOP, UIKit::ROW_BOTTOM);
  sprite->pressed = look("Pressed", UIKit::NAVY_TOP, UIKit::NAVY_BOTTOM);
  // The sprite button's disabled slot holds the orange "Selected" panel, so the disabled state
  // doubles as the look of the chosen tab.
  sprite->disabled = look("Selected", UIKit::ORANGE_TOP, UIKit::ORANGE_BOTTOM);
  UIKit::Label("Label", t, key, 38, UIKit::CREAM, TextAnchor::MiddleCenter, 12);
  auto* tab = object.AddComponent<SkinsTabButton>();
  tab->spriteButton = sprite;
  tab->tabIndex = index;
  tab->SetCallback([ref = Ref<UnitSkinsUI>(screen)](int i) {
    if (UnitSkinsUI* s = ref.Get()) s->OnTabClick(i);
  });
  click->onClick.AddListener([ref = Ref<SkinsTabButton>(tab)] {
    if (SkinsTabButton* b = ref.Get()) b->OnButtonClick();
  });
  return tab;
}

// Makes an empty grid whose top edge lies at y and whose rows run downward from there, centred on
// the page.
Transform* MakeGrid(Transform& page, float y, float cell, int columns) {
  // The gaps lie only between columns, hence one fewer than the columns: four faces take 4 * 134 +
  // 3 * 16 = 584 and three themes 3 * 190 + 2 * 16 = 602, both inside the 660 panel. The height of
  // 640 has room for four rows of faces (584) or three of themes (602).
  const float width = cell * static_cast<float>(columns) + GRID_SPACING * static_cast<float>(columns - 1);
  RectTransform* grid = UIKit::Rect("Grid", page, {0.5f, 1}, {0, y}, {width, 640});
  // With the pivot on the top edge, y means the grid's top and not its middle, so the position is
  // set again after the pivot.
  grid->SetPivot({0.5f, 1});
  grid->SetAnchoredPosition({0, y});
  auto* layout = grid->GetGameObject().AddComponent<GridLayoutGroup>();
  layout->cellSize = {cell, cell};
  layout->spacing = {GRID_SPACING, GRID_SPACING};
  layout->columns = columns;
  layout->childAlignment = TextAnchor::UpperCenter;
  return &grid->GetTransform();
}

void BuildPages(Transform& p, UnitSkinsUI* screen) {
  RectTransform* skins = UIKit::Rect("SkinsPage", p, {0.5f, 0.5f}, {0, 0}, PANEL);
  Transform& s = skins->GetTransform();
  RectTransform* caption = UIKit::Rect("Caption", s, {0.5f, 1}, {0, -176}, {560, 56});
  screen->skinNameLabel = UIKit::Label("SkinName", caption->GetTransform(), "", 40, UIKit::GOLD);
  screen->skinButtonsRoot = MakeGrid(s, -216, SKIN_CELL, 4);
  // Stored as a function and called once for each catalogue entry, with the grid as parent. The
  // cell size given here must match the grid's own.
  screen->skinButtonTemplate = [](Transform& parent) { return MakeEntry(parent, SKIN_CELL, true); };
  screen->skinsRoot = &skins->GetGameObject();

  RectTransform* themes = UIKit::Rect("ThemesPage", p, {0.5f, 0.5f}, {0, 0}, PANEL);
  Transform& th = themes->GetTransform();
  // This page has no name caption, so its grid starts 26 units higher than the faces' grid.
  screen->themeButtonsRoot = MakeGrid(th, -190, THEME_CELL, 3);
  screen->themeButtonTemplate = [](Transform& parent) { return MakeEntry(parent, THEME_CELL, false); };
  screen->themesRoot = &themes->GetGameObject();
  // The pages lie on top of each other in the same place, so just one may be active. The faces
  // come first, as in UnitSkinsUI::Show.
  themes->GetGameObject().SetActive(false);
}

}  // namespace

UnitSkinsUI* UnitSkinsScreen::Build(Transform& canvas, GameContext& context, LevelPainterMono* levelPainter) {
  RectTransform* root = RectTransform::Create("UnitSkinsScreen", &canvas);
  root->Stretch();
  auto* screen = root->GetGameObject().AddComponent<UnitSkinsUI>();
  screen->playerData = &context.Get<PlayerData>();
  screen->skinsCollection = &context.Get<SkinsCollection>();
  screen->levelPainter = &context.Get<LevelPainter>();
  // Two different painters: the one from the context lists the themes, while this one repaints the
  // level in view and may be null.
  screen->levelPainterMono = levelPainter;
  screen->themeIcons = [](const LevelSkin& theme) { return ThemeIconArt::Shared(theme); };
  ScreenNavigator* messages = &context.Get<ScreenNavigator>();
  // The close function keeps a plain pointer, so the navigator in the context has to outlive the
  // screen.
  screen->close = [messages] { messages->OnSingleScreenBackButtonClick(); };
  Transform& r = root->GetTransform();

  // The dimming stays whole while the dialog shrinks to fit a short window.
  UIKit::Fill("Dim", r, BACKDROP);
  RectTransform* fit = RectTransform::Create("Fit", &r);
  fit->Stretch();
  fit->GetGameObject().AddComponent<HeightFit>()->neededHeight = FIT_HEIGHT;
  UIKit::DialogParts dialog = UIKit::MakeDialog(
      fit->GetTransform(),
      {.panelPosition = {0, -46}, .panelSize = PANEL, .titleKey = "skins", .backdrop = Color::Clear()});
  Transform& p = dialog.panel->GetGameObject().GetTransform();
  // Each tab's centre is half a tab plus 8 from the middle, at -152 and 152, which leaves a gap of
  // 16 between them. Both tabs must exist before the mirror below takes their rects.
  screen->skinsTab = MakeTab("SkinsTabFaces", p, -TAB.x * 0.5f - 8, "skins_tab_faces", UnitSkinsUI::SKINS_TAB, screen);
  screen->themesTab =
      MakeTab("SkinsTabThemes", p, TAB.x * 0.5f + 8, "skins_tab_themes", UnitSkinsUI::THEMES_TAB, screen);
  BuildPages(p, screen);
  // In Arabic the first tab stands on the right.
  p.GetGameObject().AddComponent<RightToLeftMirror>()->rects = {screen->skinsTab->GetComponent<RectTransform>(),
                                                                screen->themesTab->GetComponent<RectTransform>()};

  UIKit::ButtonParts close = UIKit::MakeButton("SkinsCloseButton", p, {0.5f, 0}, {0, 72}, {340, 104}, "close", 46);
  UIKit::OnClick(close.button, screen, &UnitSkinsUI::OnCloseButtonClick);

  // The counter hangs from the root and not from the fitted dialog, so it keeps its size when the
  // dialog shrinks.
  screen->playerDataUI = UIKit::MakeCoinCounter(
      r, nullptr, {.plateName = "SkinsCoinCounter", .amountName = "SkinsCoins", .countSeconds = COIN_COUNT_SECONDS});
  return screen;
}

// Build does not set the screen's alarmMark. The object returned here has to be put there for Init
// and Show to switch it; with the field empty they skip the mark.
GameObject* UnitSkinsScreen::BuildMark(Transform& button) {
  Image* dot = UIKit::Picture("SkinsMark", button, {1, 1}, {-6, -26}, {40, 40}, Textures::Circle(64, Color::White()));
  dot->color = MARK_RED;
  UIKit::Label("Label", dot->GetGameObject().GetTransform(), "", 28, Color::White())->SetText("!");
  dot->GetGameObject().AddComponent<NotificationAnimation>();
  dot->GetGameObject().SetActive(false);
  return &dot->GetGameObject();
}

}  // namespace ow::game
