/*
 * Builds the lobby's object tree in code and connects it. Build creates the LobbyUI first and
 * passes it to the helpers, which store their widgets in it or return them, and which route clicks
 * to its methods. The order of creation matters twice: later siblings are drawn over earlier ones,
 * and several steps read pointers that an earlier step stored. Values that depend on the player's
 * progress, such as the price, the level and the pickaxe pictures, are left empty here. LobbyUI
 * and the dialogs' components supply them when they are shown.
 */
#include "game/lobby/LobbyScreenBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaLobbyButton.h"
#include "game/art/ArtCanvas.h"
#include "game/art/TutorialHandArt.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/context/GameContext.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/CoinsEffect.h"
#include "game/feedback/FxTemplates.h"
#include "game/lobby/ComingSoonPanel.h"
#include "game/lobby/LobbyIconArt.h"
#include "game/lobby/LobbyTouchArea.h"
#include "game/lobby/LobbyUI.h"
#include "game/lobby/NewPickaxeDialog.h"
#include "game/lobby/TutorialController.h"
#include "game/lobby/TutorialPointer.h"
#include "game/lobby/TutorialPointerClicker.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/Localize.h"
#include "game/merge/BuyWeaponButton.h"
#include "game/merge/MergeArt.h"
#include "game/merge/MergeController.h"
#include "game/merge/StartGameButton.h"
#include "game/offline/OfflineCoinsBuilder.h"
#include "game/offline/OfflineCoinsDialog.h"
#include "game/progression/PlayerUpgradesScreen.h"
#include "game/services/AdsManager.h"
#include "game/skins/UnitSkinsScreen.h"
#include "game/ui/DoRotateAnimation.h"
#include "game/ui/DoScaleAnimation.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/RightToLeftMirror.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/ScreenNavigator.h"
#include "game/uikit/SoundButton.h"
#include "game/uikit/UIKit.h"

namespace ow::game {
namespace {

// The lobby is built again after every level; its icons are painted once per run.
std::shared_ptr<Texture> LobbyIconTexture(LobbyIcon icon) {
  // The enum's number is part of the key, so each icon has its own cache entry and a rebuilt lobby
  // finds the same one again. The painting itself is passed as a deferred maker, with only the
  // size stated up front.
  return RenderRegistry::Cached("lobby-icon " + std::to_string(static_cast<int>(icon)), [icon] {
    return Textures::Deferred(LobbyIconArt::SIZE, LobbyIconArt::SIZE, [icon] { return LobbyIconArt::Make(icon); });
  });
}

// Colours are written as RRGGBBAA, so the last byte is the opacity: E6 is 230 of 255, about 90
// percent, which lets a little of the world show through the plates.
constexpr Color PLATE_TOP = Color::FromHex(0x4A3322E6);
constexpr Color PLATE_BOTTOM = Color::FromHex(0x2E1F14E6);
constexpr Color COIN_TEXT = Color::FromHex(0xFFD54AFF);
constexpr Color ROUND_TOP = Color::FromHex(0x5FA8FFFF);
constexpr Color ROUND_BOTTOM = Color::FromHex(0x2F6FD6FF);
// B3 is 179 of 255, so the backdrop hides about 70 percent of what lies under it.
constexpr Color TUTORIAL_DIM = Color::FromHex(0x000000B3);
constexpr Vector2 FEATURE_SIZE{112, 112};
// The rows of the feature buttons down each side: the captions of the last row end above
// the board's corners.
constexpr float FEATURE_ROWS[] = {-250, -404, -558};
// The buy and start buttons sit at x -168 and 168, so their centres are 336 apart and a width of
// 300 leaves a gap of 36 between them. Widening the buttons means moving both positions as well.
constexpr Vector2 MAIN_BUTTON{300, 150};
constexpr float COIN_COUNT_SECONDS = 0.6f;
constexpr float HAND_SIZE = 150;

// A round blue button with a picture and a caption under it.
GameObject* FeatureButton(const char* name, Transform& parent, Vector2 anchor, Vector2 position, LobbyIcon icon,
                          const char* captionKey, LobbyUI* lobby, const char* featureKey) {
  // The button's own text stays empty because the words go on the plate below it. The caption key
  // picks the words, while the feature key is what LobbyUI::OnFeatureClick compares, so the two
  // may differ.
  UIKit::ButtonParts parts =
      UIKit::MakeButton(name, parent, anchor, position, FEATURE_SIZE, "", 20, ROUND_TOP, ROUND_BOTTOM, Color::White());
  // A corner radius of 56 is half of 112, which turns the rounded rectangle into a circle. These
  // numbers repeat FEATURE_SIZE and have to change with it.
  parts.image->sprite = Textures::RoundedRect(112, 112, 56, Color::White(), 6, Color{0.55f, 0.55f, 0.55f, 1});
  Transform& t = parts.object->GetTransform();
  UIKit::Picture("Icon", t, {0.5f, 0.5f}, {0, 4}, {84, 84}, LobbyIconTexture(icon));
  // Tall enough for a caption of two lines (long words in some languages).
  Image* plate = UIKit::Panel("Caption", t, {0.5f, 0}, {0, -2}, {160, 48}, PLATE_TOP, PLATE_BOTTOM, 18);
  // The label is a child of the plate, so the words move with it.
  UIKit::Label("Label", plate->GetGameObject().GetTransform(), captionKey, 22, UIKit::CREAM, TextAnchor::MiddleCenter,
               6);
  // Without a lobby the button is still built but does nothing. The listener owns a copy of the
  // key, and the Ref tells it whether the lobby still exists before the raw pointer is used; the
  // raw pointer is kept only because the Ref knows the object as a plain Component.
  if (lobby)
    parts.button->onClick.AddListener([ref = Ref<Component>(lobby), lobby, key = std::string(featureKey)] {
      if (ref) lobby->OnFeatureClick(key);
    });
  return parts.object;
}

// One look of a two-state button: a rounded gradient plate filling the button.
GameObject* StateLook(const char* name, Transform& parent, Color top, Color bottom) {
  // It takes its size from MAIN_BUTTON, as the base does, so either look covers exactly the area
  // that can be pressed.
  Image* look = UIKit::Panel(name, parent, {0.5f, 0.5f}, {0, 0}, MAIN_BUTTON, top, bottom, 56, 7);
  return &look->GetGameObject();
}

// The shared part of the buy, start and rewarded buttons. Position is measured from the middle of
// the parent's bottom edge. The callers add the looks as children and fetch the Button again with
// GetComponent to attach their click.
GameObject* MakeButtonBase(const char* name, Transform& parent, Vector2 position) {
  RectTransform* rect = UIKit::Rect(name, parent, {0.5f, 0}, position, MAIN_BUTTON);
  GameObject* object = &rect->GetGameObject();
  // This image draws nothing, but it gives the button an area to press that does not depend on
  // which of the two looks is showing.
  auto* hit = object->AddComponent<Image>();
  hit->color = Color::Clear();
  object->AddComponent<Button>();
  object->AddComponent<ScaleButton>();
  object->AddComponent<SoundButton>();
  return object;
}

// Assembles the looks, picture, words and price, and leaves the content open: LobbyUI::Show passes
// the price and pickaxe id to Init, and UpdateButtons passes whether buying is possible to
// UpdateState.
BuyWeaponButton* BuildBuyButton(Transform& parent, GameContext& context, LobbyUI* lobby) {
  GameObject* object = MakeButtonBase("BuyButton", parent, {-168, 128});
  Transform& t = object->GetTransform();
  auto* buy = object->AddComponent<BuyWeaponButton>();
  // The on look comes first and the off look second, the same order as in the other two-state
  // buttons. The looks are created before the picture and the words, so they lie behind them.
  buy->states = {StateLook("BuyOn", t, UIKit::ORANGE_TOP, UIKit::ORANGE_BOTTOM),
                 StateLook("BuyOff", t, UIKit::GREY_TOP, UIKit::GREY_BOTTOM)};
  // The pickaxe on offer, its price and what the button does.
  Image* well = UIKit::Panel("IconWell", t, {0, 0.5f}, {76, 0}, {112, 112}, Color::FromHex(0xFFFFFF55),
                             Color::FromHex(0xFFFFFF22), 56);
  // The picture is 104 wide inside a round well of 112, which leaves a rim of 4 on each side.
  RectTransform* icon = UIKit::Rect("Icon", well->GetGameObject().GetTransform(), {0.5f, 0.5f}, {0, 0}, {104, 104});
  // The tutorial's hand presses the picture from above, leaving the words free.
  RectTransform* tap = UIKit::Rect(TutorialController::TAP_POINT, t, {0, 0.5f}, {76, 40}, {0, 0});
  buy->weaponIcon = icon->GetGameObject().AddComponent<Image>();
  // The picture must not catch presses itself; they belong to the button's own image.
  buy->weaponIcon->raycastTarget = false;
  // The words between the picture and the rounded end, clear of the button's edge.
  RectTransform* caption = UIKit::Rect("Caption", t, {1, 0.5f}, {-92, 26}, {136, 54});
  UIKit::Label("Label", caption->GetTransform(), "lobby_buy", 38, UIKit::INK);
  // The caption's centre is at 26 and the price's at -28, which is 54 apart. Both boxes are 54
  // high, so the two lines touch without overlapping.
  RectTransform* price = UIKit::Rect("Price", t, {1, 0.5f}, {-92, -28}, {136, 54});
  buy->priceLabel = UIKit::Label("PriceLabel", price->GetTransform(), "", 36, UIKit::INK);
  // The catalogue and the art belong to the game context. The button only keeps pointers to them,
  // so the context has to outlive the screen.
  buy->pickaxesDB = &context.Get<PickaxesDB>();
  buy->art = &context.Get<MergeArt>();
  // In Arabic the pickaxe comes first from the right.
  object->AddComponent<RightToLeftMirror>()->rects = {well->GetRectTransform(), caption, price, tap};
  UIKit::OnClick(object->GetComponent<Button>(), lobby, &LobbyUI::OnBuyWeaponButtonClick);
  return buy;
}

// Like the buy button, but with fixed words and no picture. Its state comes from
// LobbyUI::UpdateButtons, which asks the board whether a game can start.
StartGameButton* BuildStartButton(Transform& parent, LobbyUI* lobby) {
  GameObject* object = MakeButtonBase("StartButton", parent, {168, 128});
  Transform& t = object->GetTransform();
  auto* start = object->AddComponent<StartGameButton>();
  start->states = {StateLook("StartOn", t, UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM),
                   StateLook("StartOff", t, UIKit::GREY_TOP, UIKit::GREY_BOTTOM)};
  // The box is 270 by 110 inside a button of 300 by 150, so the words keep 15 clear at the sides
  // and 20 above and below.
  RectTransform* caption = UIKit::Rect("Caption", t, {0.5f, 0.5f}, {0, 0}, {270, 110});
  UIKit::Label("Label", caption->GetTransform(), "lobby_start", 56, Color::White());
  // The tutorial's hand presses the top edge, above the words.
  UIKit::Rect(TutorialController::TAP_POINT, t, {0.5f, 0.5f}, {36, 52}, {0, 0});
  UIKit::OnClick(object->GetComponent<Button>(), lobby, &LobbyUI::OnStartGameClick);
  return start;
}

// The rewarded pickaxe's button: built so the lobby can keep it in step, never shown.
BuyWeaponButton* BuildRewardedButton(Transform& parent, GameContext& context, LobbyUI* lobby) {
  GameObject* object = MakeButtonBase("RVWeaponButton", parent, {0, 330});
  Transform& t = object->GetTransform();
  auto* rv = object->AddComponent<BuyWeaponButton>();
  rv->states = {StateLook("RVOn", t, UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM),
                StateLook("RVOff", t, UIKit::GREY_TOP, UIKit::GREY_BOTTOM)};
  RectTransform* icon = UIKit::Rect("Icon", t, {0.5f, 0.5f}, {0, 0}, {104, 104});
  // LobbyUI::Show calls Init on this button as well, so it needs the picture, the catalogue and
  // the art even though it stays hidden.
  rv->weaponIcon = icon->GetGameObject().AddComponent<Image>();
  rv->pickaxesDB = &context.Get<PickaxesDB>();
  rv->art = &context.Get<MergeArt>();
  UIKit::OnClick(object->GetComponent<Button>(), lobby, &LobbyUI::OnBuyWeaponForAdsClick);
  // LobbyUI::UpdateButtons switches the object off again on every refresh, so showing it takes a
  // change there too.
  object->SetActive(false);
  return rv;
}

// Paints twelve faint lines from the centre to the edge of a transparent square, 30 degrees apart.
std::shared_ptr<Texture> Rays(int size) {
  ArtCanvas canvas(size, size, Color::Clear());
  const float c = static_cast<float>(size) * 0.5f;
  for (int k = 0; k < 12; ++k) {
    // With size 256 the centre c is 128 and each line is about 23 wide. For k = 3 the angle is 90
    // degrees, so that ray runs from (128, 128) to (128, 256).
    const float a = static_cast<float>(k) * 30 * Mathf::DEG2RAD;
    canvas.Line(c, c, c + std::cos(a) * c, c + std::sin(a) * c, static_cast<float>(size) * 0.09f,
                Color::FromHex(0xFFF2A8FF).WithAlpha(0.28f));
  }
  return canvas.Result();
}

// Builds the dialog hidden, with its reward text and pickaxe picture empty. Build sets its coin
// effect and coin counter afterwards, because the effect is created later than the dialogs.
NewPickaxeDialog* BuildNewPickaxeDialog(Transform& parent, GameContext& context) {
  RectTransform* root = RectTransform::Create("NewPickaxeDialog", &parent);
  root->Stretch();
  Transform& r = root->GetTransform();
  UIKit::DialogParts shell = UIKit::MakeDialog(r, {.panelPosition = {0, 20},
                                                   .panelSize = {580, 700},
                                                   .titleKey = "new_pickaxe",
                                                   .titleSize = 50,
                                                   .ribbonSize = {480, 112}});
  Transform& p = shell.panel->GetGameObject().GetTransform();

  // The celebration: slowly turning rays behind the pickaxe, restarted per showing.
  Image* rays =
      UIKit::Picture("CongratsFx", p, {0.5f, 0.5f}, {0, 60}, {460, 460}, RenderRegistry::Cached("new-pickaxe-rays", [] {
                       return Textures::Deferred(256, 256, [] { return Rays(256); });
                     }));
  // The turn of 30 degrees matches the spacing of the twelve rays: at the end of a loop each ray
  // stands where its neighbour began, so the jump back to zero cannot be seen. A different number
  // of rays needs a different angle, 360 divided by that number.
  auto* spin = rays->GetGameObject().AddComponent<DoRotateAnimation>();
  spin->startValue = {0, 0, 0};
  spin->targetValue = {0, 0, -30};  // one ray's turn, looped: a steady spin
  // 30 degrees in 1.2 seconds is 25 degrees a second, a full circle in 14.4 seconds. The easing
  // has to stay linear, or the spin would change speed within every loop.
  spin->duration = 1.2f;
  spin->easeType = Ease::Linear;
  spin->animateOnEnable = true;
  UIKit::Picture("Glow", p, {0.5f, 0.5f}, {0, 60}, {300, 300},
                 Textures::RadialGradient(128, Color::FromHex(0xFFF6C2CC), Color::FromHex(0xFFF6C200)));
  // Rays, glow and picture share the centre (0, 60) and are created from back to front, so the
  // pickaxe ends up on top. There is no sprite yet; the dialog's component holds this image to
  // fill in.
  Image* icon = UIKit::Picture("PickaxeIcon", p, {0.5f, 0.5f}, {0, 60}, {280, 280}, nullptr);

  Image* rewardPlate = UIKit::Panel("RewardPlate", p, {0.5f, 0}, {0, 210}, {300, 84}, PLATE_TOP, PLATE_BOTTOM, 40, 4);
  Text* reward = UIKit::Label("RewardLabel", rewardPlate->GetGameObject().GetTransform(), "", 48, COIN_TEXT,
                              TextAnchor::MiddleCenter, 10);

  // The component sits on the full-screen root rather than on the panel, so switching its object
  // on or off takes the whole dialog with it.
  auto* dialog = root->GetGameObject().AddComponent<NewPickaxeDialog>();
  dialog->db = &context.Get<PickaxesDB>();
  dialog->playerData = &context.Get<PlayerData>();
  dialog->art = &context.Get<MergeArt>();
  dialog->rewardLabel = reward;
  dialog->weaponIcon = icon;
  dialog->congratsFx = &rays->GetGameObject();
  UIKit::ButtonParts close = UIKit::MakeButton("NewPickaxeClose", p, {0.5f, 0}, {0, 86}, {360, 112}, "collect", 50,
                                               UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM, Color::White());
  UIKit::OnClick(close.button, dialog, &NewPickaxeDialog::OnCloseButtonClick);
  // Hidden until LobbyUI calls Show for a new best pickaxe, or ShowPending when the lobby appears.
  root->GetGameObject().SetActive(false);
  return dialog;
}

// One panel serves every feature that has no screen connected: LobbyUI::OnFeatureClick ends here
// and passes the feature's key to Show. The title key given below is only the starting one.
ComingSoonPanel* BuildComingSoon(Transform& parent) {
  RectTransform* root = RectTransform::Create("ComingSoonPanel", &parent);
  root->Stretch();
  Transform& r = root->GetTransform();
  UIKit::DialogParts dialog = UIKit::MakeDialog(r, {.panelPosition = {0, 0},
                                                    .panelSize = {540, 420},
                                                    .titleKey = "shop",
                                                    .titleSize = 46,
                                                    .ribbonSize = {440, 104}});
  Transform& p = dialog.panel->GetGameObject().GetTransform();
  Text* title = dialog.title;
  RectTransform* body = UIKit::Rect("Body", p, {0.5f, 0.5f}, {0, 20}, {480, 90});
  UIKit::Label("Label", body->GetTransform(), "coming_soon", 44, UIKit::GOLD);
  auto* panelUI = root->GetGameObject().AddComponent<ComingSoonPanel>();
  // The panel gets the title's Localize component instead of the plain text, so the heading can be
  // changed by key and still follow the language. This relies on MakeDialog having put a Localize
  // on its title.
  panelUI->title = title->GetGameObject().GetComponent<Localize>();
  UIKit::ButtonParts close = UIKit::MakeButton("ComingSoonClose", p, {0.5f, 0}, {0, 80}, {320, 104}, "close", 46);
  UIKit::OnClick(close.button, panelUI, &ComingSoonPanel::OnCloseButtonClick);
  root->GetGameObject().SetActive(false);
  return panelUI;
}

// `mirrored`: the hand comes from the lower left.
Transform* Hand(Transform& parent, bool mirrored) {
  // Builds a hand whose fingertip lies exactly on the parent's centre, so the pointers can place
  // the tip by moving only the parent.
  Image* hand =
      UIKit::Picture("Finger", parent, {0.5f, 0.5f}, {0, 0}, {HAND_SIZE, HAND_SIZE}, TutorialHandArt::Shared(mirrored));
  Vector2 tip = TutorialHandArt::FINGERTIP;
  // The pivot is a fraction of the picture's width, so mirroring the picture turns x into 1 - x: a
  // tip at 0.3 would move to 0.7. Without this the mirrored hand would point beside its target.
  if (mirrored) tip.x = 1 - tip.x;
  hand->GetRectTransform()->SetPivot(tip);
  // The position is set again after the pivot, so that the new pivot, and not the picture's
  // middle, rests on the parent's centre.
  hand->GetRectTransform()->SetAnchoredPosition({0, 0});
  return &hand->GetGameObject().GetTransform();
}

// Presses that reach the world behind the buttons go to the board.
void BuildTouchArea(Transform& screen, LobbyUI* lobby) {
  // Build calls this before it creates the menu, so the area lies behind every button and gets
  // only the presses they leave over.
  RectTransform* touch = RectTransform::Create("BoardTouchArea", &screen);
  touch->Stretch();
  // A transparent image across the whole screen gives the touch area something to be hit on
  // without drawing anything.
  touch->GetGameObject().AddComponent<Image>()->color = Color::Clear();
  touch->GetGameObject().AddComponent<LobbyTouchArea>()->onPointerDown = [ref = Ref<Component>(lobby), lobby] {
    if (ref) lobby->OnControlPointerDown();
  };
}

// The coins, the level and the settings button.
void BuildTopBar(Transform& m, GameObject& screenObject, LobbyUI* lobby) {
  // The counter is stored in the lobby because Build later hands the same one to the new-pickaxe
  // dialog and the tutorial.
  lobby->playerDataUI = UIKit::MakeCoinCounter(
      m, &screenObject,
      {.top = PLATE_TOP, .bottom = PLATE_BOTTOM, .ink = COIN_TEXT, .countSeconds = COIN_COUNT_SECONDS});
  Image* levelPlate =
      UIKit::Panel("LevelPlate", m, {0.5f, 1}, {0, -164}, {300, 84}, UIKit::ORANGE_TOP, UIKit::ORANGE_BOTTOM, 40, 5);
  // LobbyUI::Show writes the level number into this label each time the lobby appears.
  lobby->levelLabel = UIKit::Label("LevelLabel", levelPlate->GetGameObject().GetTransform(), "", 48, UIKit::INK,
                                   TextAnchor::MiddleCenter, 14);

  UIKit::ButtonParts settings = UIKit::MakeButton("SettingsButton", m, {1, 1}, {-70, -62}, {96, 96}, "", 20, ROUND_TOP,
                                                  ROUND_BOTTOM, Color::White());
  // The radius is half of the button's 96, which makes it a circle, as with the feature buttons.
  settings.image->sprite = Textures::RoundedRect(96, 96, 48, Color::White(), 6, Color{0.55f, 0.55f, 0.55f, 1});
  UIKit::Picture("Icon", settings.object->GetTransform(), {0.5f, 0.5f}, {0, 0}, {72, 72},
                 LobbyIconTexture(LobbyIcon::Settings));
  UIKit::OnClick(settings.button, lobby, &LobbyUI::OnSettingsClick);
}

// Features down both sides, clear of the board and the wheel in the middle. Returns the
// upgrades button's mark.
GameObject* BuildFeatureButtons(Transform& m, LobbyUI* lobby, LobbyScreenBuilder::Parts& parts) {
  // The four buttons stored in the lobby are the ones UpdateButtons hides on the first level. The
  // fortune wheel and daily tasks buttons are not stored there, so that rule does not touch them.
  lobby->skinsButton =
      FeatureButton("SkinsButton", m, {0, 1}, {84, FEATURE_ROWS[0]}, LobbyIcon::Skins, "skins", lobby, "skins");
  // The last argument has to equal a key that LobbyUI::OnFeatureClick knows; with an unknown key
  // the button opens the coming-soon panel.
  lobby->shopButton =
      FeatureButton("ShopButton", m, {0, 1}, {84, FEATURE_ROWS[1]}, LobbyIcon::Shop, "shop", lobby, "shop");
  lobby->upgradesButton = FeatureButton("UpgradesButton", m, {0, 1}, {84, FEATURE_ROWS[2]}, LobbyIcon::Upgrades,
                                        "upgrades", lobby, LobbyUI::UPGRADES_FEATURE);
  // The mark is a child of the upgrades button, so it can only be made after that button and is
  // hidden along with it.
  GameObject* upgradesMark = PlayerUpgradesScreen::BuildMark(lobby->upgradesButton->GetTransform());
  FeatureButton("FortuneWheelButton", m, {1, 1}, {-84, FEATURE_ROWS[0]}, LobbyIcon::FortuneWheel, "fortune_wheel",
                lobby, "fortune_wheel");
  parts.dailyTasksButton = FeatureButton("DailyTasksButton", m, {1, 1}, {-84, FEATURE_ROWS[1]}, LobbyIcon::DailyTasks,
                                         "daily_tasks", lobby, "daily_tasks");
  lobby->offlineCoinsButton =
      FeatureButton("OfflineCoinsButton", m, {1, 1}, {-84, FEATURE_ROWS[2]}, LobbyIcon::OfflineCoins, "offline_coins",
                    lobby, LobbyUI::OFFLINE_COINS_FEATURE);
  return upgradesMark;
}

// The tutorial's backdrop is a sibling of the two buttons, so it can slip under the one
// pointed at; the hands come after it.
RectTransform* BuildTutorialBackdrop(Transform& m) {
  // It starts hidden and is handed to the tutorial controller, which decides when it shows.
  RectTransform* back = RectTransform::Create("TutorialBackdrop", &m);
  back->Stretch();
  // It only dims: the player may still open the settings or start with what the wheel holds.
  auto* dim = back->GetGameObject().AddComponent<Image>();
  dim->color = TUTORIAL_DIM;
  dim->raycastTarget = false;
  back->GetGameObject().SetActive(false);
  return back;
}

TutorialPointerClicker* BuildTapFinger(Transform& m) {
  // The hand's tip lies on this root's centre, so the half turn below pivots around the tip and
  // leaves the place pointed at unchanged.
  RectTransform* tapRoot = UIKit::Rect("TapFinger", m, {0.5f, 0.5f}, {0, 0}, {HAND_SIZE, HAND_SIZE});
  // Pointing down from above the buttons, so the screen's bottom edge never cuts it.
  tapRoot->GetTransform().SetLocalEulerAngles({0, 0, 180});
  auto* tap = tapRoot->GetGameObject().AddComponent<TutorialPointerClicker>();
  // The hand reaches in over the buy button's picture: from the upper left, or the upper
  // right in Arabic, where the button is mirrored.
  tap->fingerT = Hand(tapRoot->GetTransform(), LocalizationManager::IsArabic());
  tapRoot->GetGameObject().SetActive(false);
  return tap;
}

TutorialPointer* BuildDragFinger(Transform& m) {
  // The root has no size and is anchored at the parent's bottom left corner, so its position is
  // simply a point counted from there.
  RectTransform* dragRoot = UIKit::Rect("DragFinger", m, {0, 0}, {0, 0}, {0, 0});
  RectTransform* line = UIKit::Rect("Trail", dragRoot->GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 22});
  // With the pivot at the middle of the left end, the trail grows away from its starting point
  // when it is widened and turns around that point when rotated. It starts with width 0, so
  // nothing is drawn yet.
  line->SetPivot({0, 0.5f});
  line->SetAnchoredPosition({0, 0});
  auto* trail = line->GetGameObject().AddComponent<Image>();
  // The radius 11 is half the height of 22, which rounds the ends completely.
  trail->sprite = Textures::RoundedRect(64, 22, 11, Color::White());
  trail->color = Color::White().WithAlpha(0.6f);
  trail->raycastTarget = false;
  auto* drag = dragRoot->GetGameObject().AddComponent<TutorialPointer>();
  // Made after the trail, so the hand is drawn over it.
  drag->fingerT = Hand(dragRoot->GetTransform(), false);
  drag->line = line;
  dragRoot->GetGameObject().SetActive(false);
  return drag;
}

// The tutorial over the buy and start buttons: the backdrop, the hands and what the hand
// shows, in words, between the level and the wheel.
TutorialController* BuildTutorial(Transform& m, GameObject& screenObject, GameContext& context, MergeController* board,
                                  BuyWeaponButton* buy, StartGameButton* start) {
  // Backdrop, hands and hint are created in this order so that the hands and the words stay bright
  // above the dimming.
  RectTransform* back = BuildTutorialBackdrop(m);
  TutorialPointerClicker* tap = BuildTapFinger(m);
  TutorialPointer* drag = BuildDragFinger(m);
  // Between the feature buttons down each side, with room for a hint of two lines.
  Image* hintPlate = UIKit::Panel("TutorialHint", m, {0.5f, 1}, {0, -240}, {420, 72}, Color::FromHex(0x1E2F57E6),
                                  Color::FromHex(0x15213FE6), 30, 3);
  Text* hintText = UIKit::Label("Label", hintPlate->GetGameObject().GetTransform(), "tutorial_buy", 28, UIKit::CREAM,
                                TextAnchor::MiddleCenter, 18);
  hintPlate->GetGameObject().SetActive(false);

  // The controller lives on the screen's own object, so it keeps running while the backdrop, the
  // hands and the hint are switched off.
  auto* tutorial = screenObject.AddComponent<TutorialController>();
  tutorial->playerData = &context.Get<PlayerData>();
  tutorial->db = &context.Get<PickaxesDB>();
  tutorial->hintPanel = &hintPlate->GetGameObject();
  // The hint is passed as its Localize component so that each step can show another text by its
  // key.
  tutorial->hintLabel = hintText->GetGameObject().GetComponent<Localize>();
  tutorial->mergeController = board;
  // The controller gets the buttons' transforms, where it can find the TAP_POINT children that
  // mark the spots for the hand.
  tutorial->buyWeaponButton = &buy->GetTransform();
  tutorial->startGameButton = &start->GetTransform();
  tutorial->blackBack = &back->GetTransform();
  tutorial->tapFinger = tap;
  tutorial->tutorialPointer = drag;
  return tutorial;
}

// Last, so flying coins pass over everything else.
CoinsEffect* BuildCoinsEffect(Transform& screen) {
  // The layer is stretched over the screen and carries no image of its own, only the effect.
  RectTransform* coinsRect = RectTransform::Create("CoinsEffect", &screen);
  coinsRect->Stretch();
  auto* coins = coinsRect->GetGameObject().AddComponent<CoinsEffect>();
  coins->coinTemplate = FxTemplates::Coin(64);
  return coins;
}

}  // namespace

// Builds everything under the canvas and returns the pieces that other builders still need. The
// board may be null: the screen is then complete, but it hears no board events and the buy and
// start buttons do nothing.
LobbyScreenBuilder::Parts LobbyScreenBuilder::Build(Transform& canvas, GameContext& context, MergeController* board) {
  Parts parts;
  RectTransform* root = RectTransform::Create("LobbyScreen", &canvas);
  root->Stretch();
  GameObject& screenObject = root->GetGameObject();
  // Added before any child exists, since the helpers need the pointer as the target of their
  // clicks.
  auto* lobby = screenObject.AddComponent<LobbyUI>();
  lobby->playerData = &context.Get<PlayerData>();
  lobby->gameMessageManager = &context.Get<ScreenNavigator>();
  lobby->gameBalance = &context.Get<DiggerGameBalance>();
  lobby->adsManager = &context.Get<AdsManager>();
  parts.lobby = lobby;
  Transform& screen = root->GetTransform();
  BuildTouchArea(screen, lobby);

  RectTransform* menu = RectTransform::Create("MainMenu", &screen);
  menu->Stretch();
  Transform& m = menu->GetTransform();
  BuildTopBar(m, screenObject, lobby);
  parts.upgradesMark = BuildFeatureButtons(m, lobby, parts);
  ArenaLobbyButton::Build(m, context.Get<PlayerData>());
  // Reads skinsButton, which BuildFeatureButtons has just stored, so it cannot move above that
  // call.
  parts.skinsMark = UnitSkinsScreen::BuildMark(lobby->skinsButton->GetTransform());
  lobby->rvWeaponButton = BuildRewardedButton(m, context, lobby);
  // Start before buy: the backdrop slips under the button pointed at, so pointing at
  // buying first keeps the start button dark.
  StartGameButton* start = BuildStartButton(m, lobby);
  BuyWeaponButton* buy = BuildBuyButton(m, context, lobby);
  lobby->buyWeaponButton = buy;
  lobby->startGameButton = start;
  // Needs both finished buttons, and must add its backdrop to the same parent so that the two can
  // change places in the sibling order.
  TutorialController* tutorial = BuildTutorial(m, screenObject, context, board, buy, start);
  parts.tutorial = tutorial;

  // The dialogs have their own layer after the menu: they cover it, and switching the menu's
  // object off does not take them along.
  RectTransform* dialogs = RectTransform::Create("LobbyDialogs", &screen);
  dialogs->Stretch();
  parts.dialogs = &dialogs->GetTransform();
  lobby->newWeaponDialog = BuildNewPickaxeDialog(dialogs->GetTransform(), context);
  lobby->comingSoonPanel = BuildComingSoon(dialogs->GetTransform());
  lobby->offlineCoinsDialog = OfflineCoinsBuilder::BuildDialog(dialogs->GetTransform(), context, nullptr);
  // Uses the button stored by BuildFeatureButtons and the dialog made just above, so both have to
  // exist by now.
  lobby->offlineCoins =
      OfflineCoinsBuilder::DressButton(*lobby->offlineCoinsButton, context, lobby->offlineCoinsDialog);

  // Created after the dialogs to lie above them, which is why the dialogs and the tutorial receive
  // it only now.
  CoinsEffect* coins = BuildCoinsEffect(screen);
  parts.coins = coins;
  lobby->newWeaponDialog->coinsEffect = coins;
  lobby->newWeaponDialog->coinCounter = lobby->playerDataUI;
  lobby->offlineCoinsDialog->coinsEffect = coins;
  tutorial->coinsEffect = coins;
  tutorial->coinCounter = lobby->playerDataUI;

  lobby->mainMenuParent = &menu->GetGameObject();
  lobby->tutorialController = tutorial;
  lobby->mergeController = board;
  // LobbyUI::OnEnable subscribes to these events and skips the null ones, so they must be set
  // before it runs; otherwise the lobby would miss every change on the board.
  if (board) {
    lobby->onGridChange = board->onGridChange;
    lobby->onNewMaxWeapon = board->onNewMaxWeapon;
    lobby->onGiftboxClick = board->onGiftBoxClick;
  }
  return parts;
}

}  // namespace ow::game
