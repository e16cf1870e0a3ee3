/*
 * Builds two overlays from code: the results screen shown after a level and the gift box picker.
 * Each public builder makes a root stretched over the canvas, puts the controlling component on
 * it, then creates the children and stores pointers to the ones it must drive in that component's
 * fields. Services are fetched from the context once and kept as plain pointers, so they have to
 * outlive the screens. Siblings are created back to front, which makes the order of the build
 * calls also the drawing order. Behaviour stays in the components; this code only sets up layout,
 * looks, animations and click handlers.
 */
#include "game/progression/ProgressionScreens.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/art/EffectArt.h"
#include "game/art/FaceSkinArt.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/context/GameContext.h"
#include "game/core/events/ScriptableEvents.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/CoinsEffect.h"
#include "game/feedback/FxTemplates.h"
#include "game/level/LevelProgressUI.h"
#include "game/progression/GiftBoxPicker.h"
#include "game/progression/LevelCompletedScreen.h"
#include "game/services/AdsManager.h"
#include "game/ui/DoRotateAnimation.h"
#include "game/ui/DoScaleAnimation.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/RewardedVideoButton.h"
#include "game/ui/SmoothValueLabel.h"
#include "game/uikit/UIKit.h"

namespace ow::game {
namespace {

constexpr Color BACKDROP = Color::FromHex(0x0A0F1ED9);
constexpr Color RAYS = Color::FromHex(0xFFE27AFF);
constexpr Color BAR_BACK_TOP = Color::FromHex(0x1A2848FF);
constexpr Color BAR_BACK_BOTTOM = Color::FromHex(0x24365EFF);
constexpr Color SECTOR_END_TOP = Color::FromHex(0xF07A5AFF);
constexpr Color SECTOR_END_BOTTOM = Color::FromHex(0xC9503AFF);
constexpr Color SECTOR_PERFECT_TOP = Color::FromHex(0xFFE46BFF);
constexpr Color SECTOR_PERFECT_BOTTOM = Color::FromHex(0xF5B021FF);
// Paces only the balance counter at the top. The counter on the coins earned plate gets no
// smoothTime here and keeps its component's default.
constexpr float COIN_COUNT_SECONDS = 0.75f;
// Sector edges are measured from the bar's centre in these same units, so 500 puts the bar's ends
// at -250 and 250. The inner edges come from GiftBoxPicker and do not scale with this width.
constexpr float BAR_WIDTH = 500;
constexpr float BAR_HEIGHT = 78;

// Soft golden rays from the centre, twelve of them, fading out towards the edge.
std::shared_ptr<Texture> Sunburst(int size) {
  auto texture = std::make_shared<Texture>(size, size);
  const float half = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Sampling at pixel centres keeps the picture symmetric: with size 256, x = 0 gives about
      // -0.996 and x = 255 gives about 0.996. Pixels at radius 1 or more, the corners, are skipped
      // and keep what the new texture held.
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r >= 1) continue;
      // The multiplier must be a whole number, or the wave would not meet itself where atan2 jumps
      // from pi to -pi. Twelve waves per turn put the rays 30 degrees apart, and the rotation in
      // BuildWinPanel depends on that step.
      const float wave = std::sin(std::atan2(dy, dx) * 12);
      // Turns the wave into a ray with soft edges: 0 up to a wave of 0.15, 1 from 0.4 on, a ramp
      // between. As the threshold is above zero, the rays come out narrower than the gaps.
      const float ray = std::clamp((wave - 0.15f) * 4, 0.0f, 1.0f);
      const float fade = (1 - r) * (1 - r);
      // A round glow that fills the gaps between rays near the middle. It starts at 0.6 and
      // reaches 0 at r = 1 / 2.2, about 0.45, leaving only rays beyond that.
      const float glow = std::max(0.0f, 1 - r * 2.2f) * 0.6f;
      // The sum can pass 1 and needs the cap: close to the centre a full ray gives 0.75 and the
      // glow 0.6, together 1.35.
      texture->SetPixelColor(x, y, RAYS.WithAlpha(std::min(1.0f, ray * fade * 0.75f + glow)));
    }
  }
  return texture;
}

// A picture centred on `position`.
Image* Picture(const char* name, Transform& parent, Vector2 position, Vector2 size, std::shared_ptr<Texture> sprite) {
  return UIKit::Picture(name, parent, {0.5f, 0.5f}, position, size, std::move(sprite));
}

// A ribbon with a localized title.
Text* Ribbon(const char* name, Transform& parent, Vector2 position, const char* key, Color top, Color bottom,
             Color ink) {
  Image* ribbon = UIKit::Panel(name, parent, {0.5f, 0.5f}, position, {600, 124}, top, bottom, 44, 6);
  // Returns the label rather than the ribbon, so a caller can keep it and change the title later;
  // the lose panel does so, the win panel ignores it.
  return UIKit::Label("Label", ribbon->GetGameObject().GetTransform(), key, 58, ink, TextAnchor::MiddleCenter, 26);
}

void Pulse(GameObject& object, float by, float seconds) {
  auto* pulse = object.AddComponent<DoScaleAnimation>();
  pulse->startValue = {1, 1, 1};
  pulse->targetValue = {by, by, 1};
  pulse->duration = seconds;
  pulse->easeType = Ease::InOutSine;
  pulse->loopType = LoopType::Yoyo;
  pulse->loops = -1;
  pulse->animateOnStart = false;
  pulse->animateOnEnable = true;
}

// The face skin the digger wears now, with `mood`.
std::shared_ptr<Texture> HeadPicture(const SkinsCollection& skins, FaceSkinArt::Mood mood) {
  // Falls back in two steps: the applied skin, then the default skin, then the fixed name
  // "head_miner" when neither id is found. The choice is made once, while the screen is built;
  // nothing here swaps the picture if another skin is applied later.
  const UnitSkinData* skin = skins.GetSkinById(skins.AppliedSkinId());
  if (!skin) skin = skins.GetSkinById(skins.GetDefaultSkinId());
  return FaceSkinArt::Shared(FaceSkinArt::HeadName(skin ? std::string_view(skin->headTex) : "head_miner", mood));
}

// Win: turning rays behind the happy digger and a golden title.
void BuildWinPanel(Transform& r, LevelCompletedScreen* screen, const std::shared_ptr<Texture>& head) {
  // Has the same place and size as the lose panel, and neither is hidden here. The screen receives
  // both roots, as levelCompletedUI and noAmmoUI, because the two would overlap if shown together.
  RectTransform* win = UIKit::Rect("WinPanel", r, {0.5f, 0.5f}, {0, 0}, {720, 1280});
  Transform& w = win->GetTransform();
  // The texture is cached under this key, so rebuilding the screen can reuse it. The size is
  // written twice, for the deferred texture and for the drawing, and the two must agree.
  Image* rays = Picture("Rays", w, {0, 290}, {820, 820}, RenderRegistry::Cached("results-sunburst", [] {
                          return Textures::Deferred(256, 256, [] { return Sunburst(256); });
                        }));
  // The 30 degree step is 360 / 12, so it must follow any change to the ray count in Sunburst. At
  // 2.5 s a step a full turn takes 30 s. The easing is linear because any other curve would show a
  // change of speed at every restart.
  auto* turn = rays->GetGameObject().AddComponent<DoRotateAnimation>();
  turn->startValue = {0, 0, 0};
  turn->targetValue = {0, 0, -30};  // one ray's step: the loop looks seamless
  turn->duration = 2.5f;
  turn->easeType = Ease::Linear;
  turn->animateOnStart = false;
  turn->animateOnEnable = true;
  Image* face = UIKit::Picture("Digger", w, {0.5f, 0.5f}, {0, 290}, {330, 330}, head);
  UIKit::PopIn(face->GetGameObject(), 0.4f, 0.45f);
  Ribbon("WinTitle", w, {0, 60}, "result_win", UIKit::ORANGE_TOP, UIKit::ORANGE_BOTTOM, UIKit::INK);
  screen->levelCompletedUI = &win->GetGameObject();
}

// How far the level got: its number over a bar.
LevelProgressUI* BuildLevelProgress(Transform& l) {
  Image* bar =
      UIKit::Panel("LevelProgress", l, {0.5f, 0.5f}, {0, -20}, {520, 120}, BAR_BACK_BOTTOM, BAR_BACK_TOP, 30, 4);
  Transform& b = bar->GetGameObject().GetTransform();
  RectTransform* caption = UIKit::Rect("Caption", b, {0.5f, 1}, {0, -30}, {480, 48});
  Text* levelLabel = UIKit::Label("Label", caption->GetTransform(), "", 36, UIKit::CREAM);
  UIKit::Panel("Track", b, {0.5f, 0}, {0, 34}, {460, 34}, Color::FromHex(0x0E1730FF), Color::FromHex(0x0E1730FF), 17);
  Image* fill = UIKit::Panel("Fill", b, {0.5f, 0}, {-230, 34}, {460, 34}, UIKit::GOLD, UIKit::ORANGE_BOTTOM, 17);
  RectTransform* fillRect = fill->GetGameObject().GetComponent<RectTransform>();
  // Moves the pivot to the left edge so that a change of the fill's width or scale grows it to the
  // right. The position is set again for the new pivot: the track spans -230 to 230, and the
  // fill's left edge must sit at -230. With a centred pivot the same position would cover -460 to
  // 0.
  fillRect->SetPivot({0, 0.5f});
  fillRect->SetAnchoredPosition({-230, 34});
  auto* progress = bar->GetGameObject().AddComponent<LevelProgressUI>();
  progress->currentLevelLabel = levelLabel;
  // Despite the field's name it takes the fill's RectTransform, not its Image.
  progress->fillImage = fillRect;
  return progress;
}

// Loss: a sombre title and how far the level got.
void BuildLosePanel(Transform& r, LevelCompletedScreen* screen, const std::shared_ptr<Texture>& head) {
  RectTransform* lose = UIKit::Rect("LosePanel", r, {0.5f, 0.5f}, {0, 0}, {720, 1280});
  Transform& l = lose->GetTransform();
  // Both gradient colours share one RGB and differ only in alpha, so the glow fades out without a
  // dark or tinted rim.
  Image* glow = Picture("Glow", l, {0, 330}, {520, 520},
                        Textures::RadialGradient(128, Color::FromHex(0x5B7FC7AA), Color::FromHex(0x5B7FC700)));
  glow->raycastTarget = false;
  Image* sad = Picture("Digger", l, {0, 330}, {300, 300}, head);
  sad->color = Color::FromHex(0xB8C4DDFF);
  sad->GetTransform().SetLocalEulerAngles({0, 0, 12});
  screen->lossTitleLabel =
      Ribbon("LoseTitle", l, {0, 110}, "result_lose", UIKit::NAVY_TOP, UIKit::NAVY_BOTTOM, UIKit::CREAM);
  screen->levelProgressUI = BuildLevelProgress(l);
  screen->noAmmoUI = &lose->GetGameObject();
}

// What the level paid, in both outcomes.
void BuildCoinsEarned(Transform& r, LevelCompletedScreen* screen) {
  Image* coins =
      UIKit::Panel("CoinsPlate", r, {0.5f, 0.5f}, {0, -175}, {440, 150}, UIKit::PLATE_TOP, UIKit::PLATE_BOTTOM, 40, 5);
  Transform& c = coins->GetGameObject().GetTransform();
  RectTransform* coinsCaption = UIKit::Rect("Caption", c, {0.5f, 1}, {0, -28}, {400, 44});
  UIKit::Label("Label", coinsCaption->GetTransform(), "coins_earned", 32, UIKit::CREAM);
  RectTransform* amount = UIKit::Rect("CoinsEarned", c, {0.5f, 0}, {0, 50}, {400, 84});
  Text* amountLabel = UIKit::Label("Label", amount->GetTransform(), "", 68, UIKit::GOLD);
  UIKit::PopIn(coins->GetGameObject(), 0.6f, 0.4f);
  screen->coinsLabel = amountLabel;
  // The counter sits on the label's own object, so coinsLabel and coinsCounter refer to two
  // components of one object; hiding or destroying it affects both.
  screen->coinsCounter = amountLabel->GetGameObject().AddComponent<SmoothValueLabel>();
}

// The revive offer: a pulsing green button while a video can be had, a grey one else.
void BuildReviveOffer(Transform& column, GameContext& context, LevelCompletedScreen* screen) {
  RectTransform* offer = UIKit::Rect("ReviveOffer", column, {0.5f, 1}, {0, 0}, {480, 126});
  Transform& o = offer->GetTransform();
  UIKit::ButtonParts revive = UIKit::MakeButton("ReviveButton", o, {0.5f, 0.5f}, {0, 0}, {480, 126}, "revive", 52,
                                                UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM, Color::White());
  // The pulse goes on the button inside the offer, not on the offer itself, which is the element
  // the column stacks. The video badge below is a child of the button, so it pulses and hides with
  // it.
  Pulse(*revive.object, 1.06f, 0.6f);
  UIKit::OnClick(revive.button, screen, &LevelCompletedScreen::OnReviveButtonClick);
  // A video badge on the corner says what the revive costs.
  Image* badge = UIKit::Picture("VideoBadge", revive.object->GetTransform(), {0.5f, 0.5f}, {-222, 48}, {64, 64},
                                Textures::Circle(64, Color::White()));
  badge->color = Color::FromHex(0xFF5A4EFF);
  // The play glyph is set with SetText because Label takes a localization key, and the glyph is
  // plain text that must not be looked up.
  UIKit::Label("Label", badge->GetGameObject().GetTransform(), "", 30, Color::White())->SetText("\u25B6");
  // Shares the place and size of the revive button, so exchanging the two does not shift the
  // column. It gets no click handler here.
  UIKit::ButtonParts noVideo = UIKit::MakeButton("ReviveNoVideo", o, {0.5f, 0.5f}, {0, 0}, {480, 126}, "no_video", 30,
                                                 UIKit::GREY_TOP, UIKit::GREY_BOTTOM, Color::White());
  // Lives on the offer's root rather than on either button, so it stays active whichever of the
  // two it hides.
  auto* video = offer->GetGameObject().AddComponent<RewardedVideoButton>();
  video->adsManager = &context.Get<AdsManager>();
  video->normalButton = revive.object;
  video->disabledButton = noVideo.object;
  video->screen = screen;
  screen->reviveRoot = &offer->GetGameObject();
}

// The buttons stack from the top, so continue moves up when no revive is offered.
void BuildButtons(Transform& r, GameContext& context, LevelCompletedScreen* screen) {
  RectTransform* buttons = UIKit::Rect("Buttons", r, {0.5f, 0.5f}, {0, -282}, {480, 300});
  // With the pivot at the top, the column hangs down from y = -282, 32 below the coins plate,
  // whose lower edge is at -250. A full stack takes 126 + 28 + 112 = 266 of the 300 units. Without
  // the offer, continue rises by 126 + 28 = 154. The position has to be set after the pivot, since
  // it places the pivot point.
  buttons->SetPivot({0.5f, 1});
  buttons->SetAnchoredPosition({0, -282});
  auto* stack = buttons->GetGameObject().AddComponent<VerticalLayoutGroup>();
  stack->spacing = 28;
  stack->childAlignment = TextAnchor::UpperCenter;
  Transform& column = buttons->GetTransform();
  // Must be built before the continue button: the column stacks its children in the order they
  // were created.
  BuildReviveOffer(column, context, screen);
  UIKit::ButtonParts next = UIKit::MakeButton("ContinueButton", column, {0.5f, 1}, {0, 0}, {400, 112}, "continue", 48);
  UIKit::OnClick(next.button, screen, &LevelCompletedScreen::OnNextLevelClick);
  screen->continueButton = next.object;
}

// The balance at the top, where flown coins land.
void BuildCoinCounter(Transform& r, GameContext& context, LevelCompletedScreen* screen) {
  Image* plate =
      UIKit::Panel("CoinCounter", r, {0.5f, 1}, {0, -80}, {300, 84}, UIKit::PLATE_TOP, UIKit::PLATE_BOTTOM, 40, 4);
  Text* balance = UIKit::Label("Coins", plate->GetGameObject().GetTransform(), "", 44, UIKit::GOLD);
  auto* counter = balance->GetGameObject().AddComponent<SmoothValueLabel>();
  counter->smoothTime = COIN_COUNT_SECONDS;
  counter->SetFormatString("<sprite name=\"coin_o\">{0}");
  auto* coinsUI = plate->GetGameObject().AddComponent<PlayerDataUI>();
  coinsUI->playerData = &context.Get<PlayerData>();
  coinsUI->coinsLabel = counter;
  coinsUI->coinsObject = &plate->GetGameObject();
  // The coin is an inline sprite in the label's format string and has no object of its own, so the
  // label's object stands in as the icon.
  coinsUI->coinIcon = &balance->GetGameObject();
  screen->playerDataUI = coinsUI;
}

}  // namespace

// `level` and `fader` are stored as given, without a null check. The component is created and
// given its services before the helpers run, because they write into its fields and bind its click
// methods. Unlike the gift box picker, the screen is not deactivated here.
LevelCompletedScreen* ProgressionScreens::BuildLevelCompleted(Transform& canvas, GameContext& context,
                                                              DigLevelController* level, SceneFaderUI* fader) {
  RectTransform* root = RectTransform::Create("LevelCompletedScreen", &canvas);
  root->Stretch();
  auto* screen = root->GetGameObject().AddComponent<LevelCompletedScreen>();
  screen->gameController = level;
  screen->sceneFaderUI = fader;
  screen->playerData = &context.Get<PlayerData>();
  screen->adsManager = &context.Get<AdsManager>();
  Transform& r = root->GetTransform();

  // Created first so that it lies behind everything else on the screen.
  UIKit::Fill("Backdrop", r, BACKDROP);
  const auto& skins = context.Get<SkinsCollection>();
  BuildWinPanel(r, screen, HeadPicture(skins, FaceSkinArt::Mood::Glad));
  BuildLosePanel(r, screen, HeadPicture(skins, FaceSkinArt::Mood::Sad));
  BuildCoinsEarned(r, screen);
  BuildButtons(r, context, screen);
  BuildCoinCounter(r, context, screen);

  // Last on the screen, so the flying coins pass over everything else.
  RectTransform* flying = RectTransform::Create("CoinsFly", &r);
  flying->Stretch();
  auto* coinsFly = flying->GetGameObject().AddComponent<CoinsEffect>();
  coinsFly->coinTemplate = FxTemplates::Coin(64);
  screen->coinsEffect = coinsFly;
  return screen;
}

namespace {
// Joins a medallion above the bar to the sector centred at `x`. The bar's top is at 39, the stem
// spans 30 to 56 and the medallion 39 to 127, so the stem overlaps both and leaves no gap. The
// medallion's height, BAR_HEIGHT / 2 + 44, is repeated where the sector icon is placed; change
// both together.
void BuildBestSectorMark(Transform& bar, float x) {
  constexpr float MEDALLION = 88;
  const float y = BAR_HEIGHT * 0.5f + 44;
  UIKit::Panel("BestSectorStem", bar, {0.5f, 0.5f}, {x, BAR_HEIGHT * 0.5f + 4}, {14, 26}, SECTOR_PERFECT_TOP,
               SECTOR_PERFECT_BOTTOM, 5);
  UIKit::Panel("BestSectorMedallion", bar, {0.5f, 0.5f}, {x, y}, {MEDALLION, MEDALLION}, SECTOR_PERFECT_TOP,
               SECTOR_PERFECT_BOTTOM, MEDALLION * 0.5f, 5);
  UIKit::Picture("BestSectorSpark", bar, {0.5f, 0.5f}, {x, 0}, {44, 44}, EffectArt::Spark());
}
}  // namespace

// Returns the picker inactive, so the caller has to activate its object to open it. A null
// `claimEvent` is allowed and selects the shared event registered under GIFT_BOX_OPEN_EVENT.
GiftBoxPicker* ProgressionScreens::BuildGiftBoxPicker(Transform& canvas, GameContext& context,
                                                      ScriptableEvent* claimEvent) {
  RectTransform* root = RectTransform::Create("GiftBoxPicker", &canvas);
  root->Stretch();
  GameObject& object = root->GetGameObject();
  // Built closed: the picker sweeps from the moment the lobby opens it.
  object.SetActive(false);
  // Added while the object is inactive, so the fields filled in below are complete before the
  // picker is first enabled.
  auto* picker = object.AddComponent<GiftBoxPicker>();
  picker->playerData = &context.Get<PlayerData>();
  picker->gameBalance = &context.Get<DiggerGameBalance>();
  picker->pickaxesBD = &context.Get<PickaxesDB>();
  picker->claimRewardEvent = claimEvent ? claimEvent : &ScriptableEvents::Get(GIFT_BOX_OPEN_EVENT);
  Transform& r = root->GetTransform();

  // The backdrop also keeps touches off the board below while the box opens.
  UIKit::DialogParts dialog = UIKit::MakeDialog(r, {.panelPosition = {0, 0},
                                                    .panelSize = {660, 860},
                                                    .titleKey = "gift_box_title",
                                                    .titleSize = 56,
                                                    .ribbonSize = {500, 116},
                                                    .backdrop = BACKDROP});
  Transform& p = dialog.panel->GetGameObject().GetTransform();

  UIKit::Picture("Glow", p, {0.5f, 0.5f}, {0, 215}, {380, 380},
                 Textures::RadialGradient(128, Color::FromHex(0xFFE27ACC), Color::FromHex(0xFFE27A00)));
  // Built without a sprite; the picker gets the image through weaponIcon to fill in.
  Image* icon = UIKit::Picture("PickerIcon", p, {0.5f, 0.5f}, {0, 215}, {250, 250}, nullptr);
  picker->weaponIcon = icon;
  // The coins a sector pays with the top pickaxe, over the icon's lower edge.
  RectTransform* bonus = UIKit::Rect("PickerBonus", p, {0.5f, 0.5f}, {0, 128}, {400, 56});
  picker->bonusLabel = UIKit::Label("Label", bonus->GetTransform(), "", 44, UIKit::CREAM);
  // Only the label is hidden, not the rect around it, so activating this one object is enough to
  // show the bonus.
  picker->bonusLabel->GetGameObject().SetActive(false);

  RectTransform* hint = UIKit::Rect("Hint", p, {0.5f, 0.5f}, {0, 62}, {580, 56});
  UIKit::Label("Label", hint->GetTransform(), "picker_hint", 32, UIKit::CREAM);

  // The sector bar: the level's pickaxe at both ends, one better either side of the
  // centre, two better at the centre; each sector shows what it pays.
  RectTransform* bar = UIKit::Rect("SectorBar", p, {0.5f, 0.5f}, {0, -110}, {BAR_WIDTH, BAR_HEIGHT});
  Transform& b = bar->GetTransform();
  // One coloured stretch of the bar, from its left to its right edge. `index` is how many steps
  // better than the level's pickaxe the sector pays, 0 to 2, and not its position on the bar.
  struct Sector {
    float from, to;
    int index;
    Color top, bottom;
  };
  const float end = BAR_WIDTH * 0.5f;
  // The inner borders use the picker's own constants, so the drawing follows when those change.
  // Widths stay positive only while 0 < CENTRE_EDGE < MIDDLE_EDGE < 250. The list runs left to
  // right and mirrors around the centre.
  const Sector sectors[] = {
      {-end, -GiftBoxPicker::MIDDLE_EDGE, 0, SECTOR_END_TOP, SECTOR_END_BOTTOM},
      {-GiftBoxPicker::MIDDLE_EDGE, -GiftBoxPicker::CENTRE_EDGE, 1, UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM},
      {-GiftBoxPicker::CENTRE_EDGE, GiftBoxPicker::CENTRE_EDGE, 2, SECTOR_PERFECT_TOP, SECTOR_PERFECT_BOTTOM},
      {GiftBoxPicker::CENTRE_EDGE, GiftBoxPicker::MIDDLE_EDGE, 1, UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM},
      {GiftBoxPicker::MIDDLE_EDGE, end, 0, SECTOR_END_TOP, SECTOR_END_BOTTOM},
  };
  UIKit::Panel("Frame", b, {0.5f, 0.5f}, {0, 0}, {BAR_WIDTH + 16, BAR_HEIGHT + 16}, Color::FromHex(0x0E1730FF),
               Color::FromHex(0x0E1730FF), 20);
  int n = 0;
  for (const Sector& s : sectors) {
    const float width = s.to - s.from;
    // Raises `n` past the current sector, which is why the icon's name below uses n - 1: Sector0
    // goes with SectorIcon0.
    const std::string name = "Sector" + std::to_string(n++);
    // Trimming 4 units takes 2 off each side, so the dark frame shows as a thin line between
    // neighbouring sectors.
    UIKit::Panel(name, b, {0.5f, 0.5f}, {(s.from + s.to) * 0.5f, 0}, {width - 4, BAR_HEIGHT}, s.top, s.bottom, 12);
    // The centre is too narrow for its icon: that one stands above the bar, in a gold
    // medallion joined to its sector, and a spark marks the sector itself.
    const bool centre = s.index == 2;
    // Has to come before the icon is created, or the medallion would cover it.
    if (centre) BuildBestSectorMark(b, (s.from + s.to) * 0.5f);
    Image* small = UIKit::Picture(("SectorIcon" + std::to_string(n - 1)).c_str(), b, {0.5f, 0.5f},
                                  {(s.from + s.to) * 0.5f, centre ? BAR_HEIGHT * 0.5f + 44 : 0}, {64, 64}, nullptr);
    // Gathers five entries with the indices 0, 1, 2, 1, 0. An index appears more than once, so
    // setting the picture for one means going through the whole list.
    picker->sectorIcons.push_back({s.index, small});
  }
  // Starts at the left end of its sweep and is created last in the bar, so it passes over sectors
  // and icons. It is 44 taller than the bar and sticks out 22 above and below.
  Image* needle = UIKit::Panel("PickerPointer", b, {0.5f, 0.5f}, {-GiftBoxPicker::POINTER_RANGE, 0},
                               {20, BAR_HEIGHT + 44}, Color::White(), Color::FromHex(0xDDE3F0FF), 10, 3);
  picker->pointer = &needle->GetGameObject();

  // Good and perfect: a label that pops in over the bar.
  auto cheer = [&](const char* name, const char* key, Color color) {
    // Both labels are built at the same spot, so only one should be visible at a time. They are
    // left inactive, and the pop-in is already attached when the picker activates one.
    RectTransform* rect = UIKit::Rect(name, p, {0.5f, 0.5f}, {0, -232}, {560, 80});
    UIKit::Label("Label", rect->GetTransform(), key, 56, color);
    UIKit::PopIn(rect->GetGameObject(), 0.3f, 0.35f);
    rect->GetGameObject().SetActive(false);
    return &rect->GetGameObject();
  };
  picker->goodFx = cheer("PickerGood", "picker_good", UIKit::GREEN_TOP);
  picker->perfectFx = cheer("PickerPerfect", "picker_perfect", SECTOR_PERFECT_TOP);

  UIKit::ButtonParts stop = UIKit::MakeButton("StopButton", p, {0.5f, 0}, {0, 90}, {380, 118}, "picker_stop", 54);
  Pulse(*stop.object, 1.05f, 0.45f);
  // The stop button's click goes to OnNextButtonClick, whose name does not mention stopping;
  // renaming or splitting that method affects this button.
  UIKit::OnClick(stop.button, picker, &GiftBoxPicker::OnNextButtonClick);
  return picker;
}

}  // namespace ow::game
