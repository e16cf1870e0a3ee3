/*
 * Builds the fortune wheel screen as a tree of objects and wires it to FortuneWheelMinigameUI,
 * which runs it. Build has the manager read its rewards, since their number decides how the disc
 * is cut, then makes the backdrop, a fitted content frame with title, wheel and controls, and last
 * the coin counter and coin effect. The helpers write pointers to the parts they make into the
 * screen component. Order of creation is also drawing order, so moving a step can hide a part
 * behind another. BuildButtonMark makes a separate notification dot for a button that leads here.
 */
#include "game/wheel/FortuneWheelScreen.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/context/GameContext.h"
#include "game/core/events/ScriptableEvents.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/CoinsEffect.h"
#include "game/feedback/FxTemplates.h"
#include "game/services/AdsManager.h"
#include "game/ui/DoFadeAnimation.h"
#include "game/ui/DoScaleAnimation.h"
#include "game/ui/NotificationAnimation.h"
#include "game/ui/RandomObjectsAnimator.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/TextParent.h"
#include "game/ui/TriggerAnimator.h"
#include "game/uikit/UIKit.h"
#include "game/wheel/FitToParent.h"
#include "game/wheel/FortuneWheelArt.h"
#include "game/wheel/FortuneWheelButtonManager.h"
#include "game/wheel/FortuneWheelManager.h"
#include "game/wheel/FortuneWheelMinigameUI.h"

namespace ow::game {
namespace {

constexpr Color BACKDROP_TOP = Color::FromHex(0x2A1B5EFF);
constexpr Color BACKDROP_BOTTOM = Color::FromHex(0x120B2EFF);
constexpr Color AMOUNT_PLATE = Color::FromHex(0x1A0E0599);
constexpr Color MARK_RED = Color::FromHex(0xFF4F5EFF);
constexpr Color VIDEO_RED = Color::FromHex(0xFF5A4EFF);
constexpr float WHEEL = 560;
constexpr float WHEEL_Y = 40;
// Distance of an amount's centre from the wheel's centre: 560 * 0.5 * 0.64 = 179.2 of the 280
// units to the edge.
constexpr float AMOUNT_RADIUS = WHEEL * 0.5f * 0.64f;
constexpr int BULBS = 16;
constexpr float COIN_COUNT_SECONDS = 0.75f;
constexpr std::array<Color, 8> SECTOR_COLORS = {
    Color::FromHex(0xFF5A5FFF), Color::FromHex(0xFFA53AFF), Color::FromHex(0xFFD93DFF), Color::FromHex(0x5CCB6AFF),
    Color::FromHex(0x38C6D9FF), Color::FromHex(0x4D8DFFFF), Color::FromHex(0x9B5DE5FF), Color::FromHex(0xF15BB5FF)};

// The inline icons of the sector amounts: the coin under the name the wheel's format
// uses, kept by the running engine's game context with the textures it draws.
struct FortuneWheelAtlas {
  // Sector labels keep the address of this atlas, so it has to outlive the screens built with it.
  // Replacing it while such a screen exists would leave its labels pointing at freed memory.
  std::unique_ptr<SpriteAtlas> atlas;
};

// Makes the atlas on the first call for a context and returns the same one afterwards, so
// reopening the screen draws no new coins and labels made earlier keep a valid address.
const SpriteAtlas& Atlas(GameContext& context) {
  std::unique_ptr<SpriteAtlas>& atlas = context.Get<FortuneWheelAtlas>().atlas;
  if (!atlas) {
    atlas = std::make_unique<SpriteAtlas>();
    // The same coin goes in under both names, so amounts may be written with either.
    atlas->Register("coin", SpriteAtlas::MakeCoin(64));
    atlas->Register(SpriteAtlas::COIN, SpriteAtlas::MakeCoin(64));
  }
  return *atlas;
}

// Places a picture by its offset from the parent's centre. It is taken out of raycasts, so that
// glow, rim and other decoration never catch a press meant for a button.
Image* Centred(std::string_view name, Transform& parent, Vector2 position, Vector2 size,
               std::shared_ptr<Texture> sprite) {
  Image* image = UIKit::Picture(name, parent, {0.5f, 0.5f}, position, size, std::move(sprite));
  image->raycastTarget = false;
  return image;
}

// A group the screen brings in with its pop: the object gets the state machine and an
// animator of its own.
RandomObjectsAnimator* Appearing(GameObject& object, GameObject& holder) {
  // Each call puts one more animator on the holder, with a single object in it, so that the groups
  // can appear independently. The returned pointer is what tells the animators of one holder
  // apart; keep it rather than search the holder for the type.
  object.AddComponent<TriggerAnimator>();
  auto* animator = holder.AddComponent<RandomObjectsAnimator>();
  animator->random = false;
  animator->minAppearDelay = 0.05f;
  animator->appearDelay = 0;
  animator->AddObject(&object);
  return animator;
}

// One sector per reward, each a tinted wedge pointing up with its amount on a plate
// towards the rim; Init turns each to its angle.
void BuildSectors(Transform& disc, FortuneWheelMinigameUI* screen, const FortuneWheelManager& manager,
                  const SpriteAtlas& atlas) {
  // Wedges are added in reward order, so child i stands for reward i. The rewards must be loaded
  // by now, because their number sets both the count of wedges and the width each is drawn with.
  RectTransform* parent = UIKit::Rect("FortuneSectors", disc, {0.5f, 0.5f}, {0, 0}, {WHEEL, WHEEL});
  const int count = static_cast<int>(manager.GetRewards().size());
  for (int i = 0; i < count; ++i) {
    const std::string index = std::to_string(i);
    // The wedge picture is as large as the whole wheel and shares its centre, so a plain rotation
    // brings it to its place without moving it.
    Image* wedge = Centred("FortuneSector_" + index, parent->GetTransform(), {0, 0}, {WHEEL, WHEEL},
                           FortuneWheelArt::Sector(count));
    // Colours repeat after eight: a ninth sector, index 8, gets colour 0 again.
    wedge->color = SECTOR_COLORS[static_cast<std::size_t>(i) % SECTOR_COLORS.size()];
    // A child of the wedge, so the amount turns with it and stays at the same distance from the
    // centre.
    Image* plate = UIKit::Panel("FortuneAmount_" + index, wedge->GetGameObject().GetTransform(), {0.5f, 0.5f},
                                {0, AMOUNT_RADIUS}, {128, 52}, AMOUNT_PLATE, AMOUNT_PLATE, 26);
    plate->raycastTarget = false;
    Text* label = UIKit::Label("FortuneAmountLabel_" + index, plate->GetGameObject().GetTransform(), "", 32,
                               UIKit::CREAM, TextAnchor::MiddleCenter, 6);
    label->spriteAtlas = &atlas;
    plate->GetGameObject().AddComponent<TextParent>()->label = label;
  }
  screen->sectorsParent = &parent->GetTransform();
}

// The turning disc with its sectors and dividers, the rim whose lights take turns, the
// hub and the pointer over the top.
void BuildWheel(Transform& content, FortuneWheelMinigameUI* screen, const FortuneWheelManager& manager,
                const SpriteAtlas& atlas) {
  // Comes first so that it lies behind the disc. At 760 units across it shows 100 units beyond the
  // wheel on each side, and it fades to the same yellow with no opacity.
  Centred("Glow", content, {0, WHEEL_Y}, {WHEEL + 200, WHEEL + 200},
          Textures::RadialGradient(128, Color::FromHex(0xFFD86BAA), Color::FromHex(0xFFD86B00)));
  RectTransform* disc = UIKit::Rect("FortuneWheel", content, {0.5f, 0.5f}, {0, WHEEL_Y}, {WHEEL, WHEEL});
  BuildSectors(disc->GetTransform(), screen, manager, atlas);
  const int count = static_cast<int>(manager.GetRewards().size());
  // Added to the disc after the sectors, so the lines lie over the wedges and turn with them.
  Centred("Dividers", disc->GetTransform(), {0, 0}, {WHEEL, WHEEL}, FortuneWheelArt::Dividers(count));
  // The disc alone is handed over for turning. Rim, hub and pointer are its siblings, not its
  // children, and so stand still while it spins.
  screen->circle = &disc->GetTransform();

  Centred("Rim", content, {0, WHEEL_Y}, {WHEEL, WHEEL}, FortuneWheelArt::Rim(BULBS, false));
  // A second rim with the other lights lit lies exactly over the first. Fading it out and in lets
  // the lower one show through in turn, which looks like the lights changing places.
  Image* lights = Centred("RimLights", content, {0, WHEEL_Y}, {WHEEL, WHEEL}, FortuneWheelArt::Rim(BULBS, true));
  lights->GetGameObject().AddComponent<CanvasGroup>();
  auto* blink = lights->GetGameObject().AddComponent<DoFadeAnimation>();
  // The opacity is the first component; the other two are not used for a fade. At 0.55 s each way,
  // a full round of the lights takes 1.1 s.
  blink->startValue = {1, 0, 0};
  blink->targetValue = {0, 0, 0};
  blink->duration = 0.55f;
  blink->easeType = Ease::InOutSine;
  blink->loopType = LoopType::Yoyo;
  blink->loops = -1;
  blink->animateOnStart = false;
  blink->animateOnEnable = true;
  Centred("Hub", content, {0, WHEEL_Y}, {120, 120}, FortuneWheelArt::Hub());
  Centred("HubCoin", content, {0, WHEEL_Y}, {64, 64}, SpriteAtlas::MakeCoin(96));

  // Its pivot is the head's centre, so a kick swings the tip.
  constexpr Vector2 POINTER{72, 96};
  Image* pointer = Centred("FortunePointer", content, {0, 0}, POINTER, FortuneWheelArt::Pointer());
  RectTransform* rect = pointer->GetRectTransform();
  rect->SetPivot({0.5f, 1 - 0.375f});
  // Set after the pivot, because the position is that of the pivot. Here it is 40 + 280 - 40 + 60
  // = 340, and the tip, 60 units lower, lies at 280: 40 units inside the wheel's top edge at 320.
  // The pointer's height cancels out, so resizing it leaves the tip there.
  rect->SetAnchoredPosition({0, WHEEL_Y + WHEEL * 0.5f - 40 + POINTER.y * 0.625f});
  screen->pointer = &pointer->GetTransform();
}

UIKit::ButtonParts BigButton(std::string_view name, Transform& parent, float y, Vector2 size, std::string_view key,
                             Color top, Color bottom, Color ink) {
  return UIKit::MakeButton(name, parent, {0.5f, 0.5f}, {0, y}, size, key, 46, top, bottom, ink);
}

// The free spin, the timer to the next one, the video spin and the close button, each
// group brought in by an animator on `holder`.
void BuildControls(Transform& content, GameObject& holder, FortuneWheelMinigameUI* screen) {
  // The button covers heights -402 to -278 and the timer below covers -368 to -268, so they share
  // one place and are meant to be shown in turn. The video button starts at -388, clear of the
  // timer.
  UIKit::ButtonParts spin = BigButton("FortuneSpinButton", content, -340, {420, 124}, "fortune_free_spin",
                                      UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM, Color::White());
  UIKit::OnClick(spin.button, screen, &FortuneWheelMinigameUI::TurnWheel);
  screen->spinButton = spin.object;
  screen->spinButtonAnimator = Appearing(*spin.object, holder);

  Image* timer = UIKit::Panel("FortuneTimer", content, {0.5f, 0.5f}, {0, -318}, {380, 100}, UIKit::PLATE_TOP,
                              UIKit::PLATE_BOTTOM, 30, 4);
  Transform& t = timer->GetGameObject().GetTransform();
  RectTransform* caption = UIKit::Rect("Caption", t, {0.5f, 1}, {0, -24}, {360, 36});
  UIKit::Label("Label", caption->GetTransform(), "fortune_next_free", 26, UIKit::CREAM);
  RectTransform* digits = UIKit::Rect("Digits", t, {0.5f, 0}, {0, 32}, {300, 52});
  screen->timerLabel =
      UIKit::Label("FortuneTimerLabel", digits->GetTransform(), "", 46, UIKit::GOLD, TextAnchor::MiddleCenter);
  // Label takes a text key, so it is given none and the literal digits are set afterwards. The
  // play sign and the exclamation mark are done the same way.
  screen->timerLabel->SetText(FortuneWheelMinigameUI::TIMER_FULL);
  screen->timerObject = &timer->GetGameObject();
  screen->timerAnimator = Appearing(timer->GetGameObject(), holder);

  UIKit::ButtonParts video = BigButton("FortuneVideoButton", content, -440, {420, 104}, "fortune_video_spin",
                                       UIKit::ORANGE_TOP, UIKit::ORANGE_BOTTOM, UIKit::INK);
  video.label->fontSize = 40;
  // Centred near the button's top left corner: it sticks out 16 units to the left and 18 above.
  // The circle is white so that the tint alone gives its colour.
  Image* badge = UIKit::Picture("VideoBadge", video.object->GetTransform(), {0.5f, 0.5f}, {-196, 40}, {60, 60},
                                Textures::Circle(64, Color::White()));
  badge->color = VIDEO_RED;
  UIKit::Label("Label", badge->GetGameObject().GetTransform(), "", 28, Color::White())->SetText("\u25B6");
  UIKit::OnClick(video.button, screen, &FortuneWheelMinigameUI::OnAdsButtonClick);
  screen->adsSpinButton = video.object;
  screen->adsButtonAnimator = Appearing(*video.object, holder);

  UIKit::ButtonParts close = UIKit::MakeButton("FortuneCloseButton", content, {0.5f, 0.5f}, {0, -566}, {300, 92},
                                               "close", 42, UIKit::NAVY_TOP, UIKit::NAVY_BOTTOM, UIKit::CREAM);
  UIKit::OnClick(close.button, screen, &FortuneWheelMinigameUI::Close);
  // These groups start hidden and wait for the screen's code to show what applies. The close
  // button is left out, so the player can leave from the start.
  for (GameObject* object : {spin.object, screen->timerObject, video.object}) object->SetActive(false);
}

}  // namespace

FortuneWheelMinigameUI* FortuneWheelScreen::Build(Transform& canvas, GameContext& context) {
  FortuneWheelManager& manager = context.Get<FortuneWheelManager>();
  // Has to come before the curve is taken from the manager and before the wheel is built;
  // otherwise both would work from data not yet read.
  manager.EnsureLoaded();
  RectTransform* root = RectTransform::Create("FortuneWheelScreen", &canvas);
  root->Stretch();
  GameObject& screenObject = root->GetGameObject();
  // The fields are filled in after the component exists, the coin effect last of all, so code that
  // runs while it is being added cannot rely on them.
  auto* screen = screenObject.AddComponent<FortuneWheelMinigameUI>();
  screen->playerData = &context.Get<PlayerData>();
  screen->wheelManager = &manager;
  screen->timeCurve = manager.timeCurve;
  screen->adsManager = &context.Get<AdsManager>();
  screen->closer = &context.Get<ScreenNavigator>();
  screen->onFreeSpinUsed = &ScriptableEvents::Get(FREE_SPIN_USED_EVENT);
  Transform& r = root->GetTransform();

  // The backdrop hangs from the root rather than the content, so it covers the whole canvas
  // whatever its shape. White leaves the gradient's own colours unchanged.
  Image* backdrop = UIKit::Fill("Backdrop", r, Color::White());
  backdrop->sprite = Textures::LinearGradient(4, 64, BACKDROP_TOP, BACKDROP_BOTTOM);
  // Positions of title, wheel and controls are written for this 720 by 1280 frame, which is then
  // fitted to the canvas as one piece. The coin counter and coins sit outside it, on the root.
  RectTransform* content = UIKit::Rect("Content", r, {0.5f, 0.5f}, {0, 0}, {720, 1280});
  content->GetGameObject().AddComponent<FitToParent>();
  Transform& c = content->GetTransform();

  Image* ribbon =
      UIKit::Panel("Title", c, {0.5f, 0.5f}, {0, 470}, {440, 100}, UIKit::ORANGE_TOP, UIKit::ORANGE_BOTTOM, 40, 5);
  UIKit::Label("Label", ribbon->GetGameObject().GetTransform(), "fortune_wheel", 50, UIKit::INK,
               TextAnchor::MiddleCenter, 22);
  BuildWheel(c, screen, manager, Atlas(context));
  // After the wheel, because the glow reaches down to -340 and would otherwise lie over the spin
  // button and the timer.
  BuildControls(c, screenObject, screen);

  screen->playerDataUI = UIKit::MakeCoinCounter(
      r, nullptr,
      {.plateName = "FortuneCoinCounter", .amountName = "FortuneCoins", .countSeconds = COIN_COUNT_SECONDS});
  // Last, so the coins fly over everything.
  RectTransform* coinsRect = RectTransform::Create("FortuneCoinsEffect", &r);
  coinsRect->Stretch();
  auto* coins = coinsRect->GetGameObject().AddComponent<CoinsEffect>();
  coins->coinTemplate = FxTemplates::Coin(64);
  screen->coinsEffect = coins;
  return screen;
}

FortuneWheelButtonManager* FortuneWheelScreen::BuildButtonMark(GameObject& button, GameContext& context) {
  FortuneWheelManager& manager = context.Get<FortuneWheelManager>();
  // The button may be shown before the wheel screen was ever built, so the data is made ready here
  // as well.
  manager.EnsureLoaded();
  Image* dot = UIKit::Picture("FortuneWheelMark", button.GetTransform(), {1, 1}, {-6, -26}, {40, 40},
                              Textures::Circle(64, Color::White()));
  dot->color = MARK_RED;
  UIKit::Label("Label", dot->GetGameObject().GetTransform(), "", 28, Color::White())->SetText("!");
  dot->GetGameObject().AddComponent<NotificationAnimation>();
  dot->GetGameObject().SetActive(false);
  // The keeper sits on the button and not on the dot: the dot starts switched off, and what turns
  // it on must not depend on it being active.
  auto* keeper = button.AddComponent<FortuneWheelButtonManager>();
  keeper->manager = &manager;
  keeper->notificationMark = &dot->GetGameObject();
  return keeper;
}

}  // namespace ow::game
