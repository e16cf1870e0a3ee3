/*
 * Builds interface objects in code: a builder creates a child rect under the given parent, adds
 * components to it and returns raw pointers to the parts. Panel puts an image on a Rect, Label
 * puts a text on a stretched one, and buttons, switches, dialogs and the coin counter are put
 * together from these. Panel and Picture let touches through, so a builder whose object must be
 * pressed turns raycastTarget back on or adds an image of its own.
 */
#include "game/uikit/UIKit.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/localization/Localize.h"
#include "game/ui/DoScaleAnimation.h"
#include "game/ui/FitLabel.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/SmoothValueLabel.h"
#include "game/ui/SwitchButton.h"
#include "game/uikit/SoundButton.h"

namespace ow::game {
namespace {

constexpr Vector2 SWITCH_SIZE{160, 72};
constexpr float KNOB = 58;
constexpr float CAPTION_GAP = 10;
constexpr float CAPTION_END = 12;
// A pill has room for one short word: it may shrink further than other labels.
constexpr float SWITCH_CAPTION_MIN = 15;
// Multiplied by a panel's gradient, this leaves the edge at 55% of the fill's brightness: a red of
// 0.8 becomes 0.44.
constexpr Color EDGE_SHADE{0.55f, 0.55f, 0.55f, 1};

int Pixels(float units) { return static_cast<int>(std::lround(units)); }

}  // namespace

RectTransform* UIKit::Rect(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* rect = RectTransform::Create(std::string(name), &parent);
  // Both anchors sit on one point, so the size delta is the rect's full size and does not follow
  // the parent's.
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

Image* UIKit::Panel(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size, Color top,
                    Color bottom, float radius, float border) {
  RectTransform* rect = Rect(name, parent, anchor, position, size);
  auto* image = rect->GetGameObject().AddComponent<Image>();
  // White with a grey edge, tinted by the gradient: one texture shape serves any colour.
  image->sprite = Textures::RoundedRect(Pixels(size.x), Pixels(size.y), radius, Color::White(), border, EDGE_SHADE);
  // The bottom colour goes first here, the reverse of Panel's own order.
  image->SetVerticalGradient(bottom, top);
  image->raycastTarget = false;
  return image;
}

// The image keeps its default raycastTarget, which Panel and Picture switch off; a dialog's
// backdrop depends on that to take touches.
Image* UIKit::Fill(std::string_view name, Transform& parent, Color color) {
  RectTransform* rect = RectTransform::Create(std::string(name), &parent);
  rect->Stretch();
  auto* image = rect->GetGameObject().AddComponent<Image>();
  image->color = color;
  return image;
}

Image* UIKit::Picture(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                      std::shared_ptr<Texture> sprite) {
  RectTransform* rect = Rect(name, parent, anchor, position, size);
  auto* image = rect->GetGameObject().AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->raycastTarget = false;
  return image;
}

UIKit::DialogParts UIKit::MakeDialog(Transform& root, const DialogStyle& style) {
  Fill("Backdrop", root, style.backdrop);

  DialogParts parts;
  parts.panel = Panel("Panel", root, {0.5f, 0.5f}, style.panelPosition, style.panelSize, NAVY_TOP, NAVY_BOTTOM, 52, 8);
  // Panel has switched this off; left so, touches on the dialog would fall through to the
  // backdrop.
  parts.panel->raycastTarget = true;
  PopIn(parts.panel->GetGameObject());
  parts.ribbon = Panel("Title", parts.panel->GetGameObject().GetTransform(), {0.5f, 1}, {0, 0}, style.ribbonSize,
                       ORANGE_TOP, ORANGE_BOTTOM, 40, 6);
  parts.title = Label("Label", parts.ribbon->GetGameObject().GetTransform(), style.titleKey, style.titleSize, INK,
                      TextAnchor::MiddleCenter, 20);
  return parts;
}

void UIKit::PopIn(GameObject& object, float from, float seconds) {
  auto* pop = object.AddComponent<DoScaleAnimation>();
  pop->startValue = {from, from, 1};
  pop->targetValue = {1, 1, 1};
  pop->duration = seconds;
  pop->easeType = Ease::OutBack;
  pop->loops = 1;
  // Enabling covers the first showing too, so playing at start as well would run the same move
  // twice.
  pop->animateOnStart = false;
  pop->animateOnEnable = true;
}

Text* UIKit::Label(std::string_view name, Transform& parent, std::string_view key, float fontSize, Color color,
                   TextAnchor alignment, float inset) {
  RectTransform* rect = RectTransform::Create(std::string(name), &parent);
  rect->Stretch();
  rect->SetOffsetMin({inset, 0});
  rect->SetOffsetMax({-inset, 0});
  auto* label = rect->GetGameObject().AddComponent<Text>();
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  label->wrap = false;
  // Enlarged scripts grow away from the edge the text starts at.
  const int column = static_cast<int>(alignment) % 3;
  // The remainder is 0 for a left, 1 for a centre and 2 for a right column, which relies on
  // TextAnchor listing its values in rows of three. Column 0 gets pivot x 0 and column 2 gets 1; a
  // centred label keeps the pivot it has.
  if (column != 1) rect->SetPivot({column == 0 ? 0.0f : 1.0f, 0.5f});
  rect->GetGameObject().AddComponent<FitLabel>();
  // Without a key no Localize is added, so nothing competes with text the caller writes, such as
  // the counting amount in MakeCoinCounter.
  if (!key.empty()) rect->GetGameObject().AddComponent<Localize>()->key = std::string(key);
  return label;
}

UIKit::ButtonParts UIKit::MakeButton(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position,
                                     Vector2 size, std::string_view key, float fontSize, Color top, Color bottom,
                                     Color labelColor) {
  ButtonParts parts;
  // The radius is a little under half the height, so the ends are nearly round: a height of 100
  // gives 45.
  parts.image = Panel(name, parent, anchor, position, size, top, bottom, size.y * 0.45f, 6);
  parts.image->raycastTarget = true;
  parts.object = &parts.image->GetGameObject();
  parts.button = parts.object->AddComponent<Button>();
  parts.object->AddComponent<ScaleButton>();
  parts.object->AddComponent<SoundButton>();
  parts.label = Label("Label", parts.object->GetTransform(), key, fontSize, labelColor, TextAnchor::MiddleCenter, 16);
  return parts;
}

UIKit::SwitchParts UIKit::MakeSwitch(std::string_view name, Transform& parent, Vector2 anchor, Vector2 position) {
  SwitchParts parts;
  RectTransform* rect = Rect(name, parent, anchor, position, SWITCH_SIZE);
  parts.object = &rect->GetGameObject();
  // A clear image makes the whole pill the touch area.
  auto* hit = parts.object->AddComponent<Image>();
  hit->color = Color::Clear();
  parts.button = parts.object->AddComponent<Button>();
  parts.object->AddComponent<ScaleButton>();
  parts.object->AddComponent<SoundButton>();
  parts.toggle = parts.object->AddComponent<SwitchButton>();

  const float radius = SWITCH_SIZE.y * 0.5f;
  // The knob keeps the same gap at the side as above and below, (72 - 58) / 2 = 7. Its centre is
  // therefore (160 - 58) / 2 - 7 = 44 right of the middle, or 44 left of it when off.
  const float knobX = (SWITCH_SIZE.x - KNOB) * 0.5f - (SWITCH_SIZE.y - KNOB) * 0.5f;
  auto look = [&](const char* lookName, bool on) {
    Image* pill = Panel(std::string(name) + lookName, rect->GetTransform(), {0.5f, 0.5f}, {0, 0}, SWITCH_SIZE,
                        on ? GREEN_TOP : GREY_TOP, on ? GREEN_BOTTOM : GREY_BOTTOM, radius, 4);
    Transform& t = pill->GetGameObject().GetTransform();
    Panel("Knob", t, {0.5f, 0.5f}, {on ? knobX : -knobX, 0}, {KNOB, KNOB}, Color::White(), Color::FromHex(0xE4E7EEFF),
          KNOB * 0.5f);
    // From inside the pill's round end to a gap before the knob.
    const float inner = knobX - KNOB * 0.5f - CAPTION_GAP;
    // With inner at 44 - 29 - 10 = 5 and outer at -80 + 12 = -68, the caption is 73 wide and
    // centred at -31.5. That is the "on" look; "off" mirrors the centre to 31.5 and keeps the
    // width.
    const float outer = -SWITCH_SIZE.x * 0.5f + CAPTION_END;
    const float middle = (inner + outer) * 0.5f;
    RectTransform* caption =
        Rect("Caption", t, {0.5f, 0.5f}, {on ? middle : -middle, 0}, {inner - outer, SWITCH_SIZE.y - 2 * CAPTION_END});
    Text* label = Label("Label", caption->GetTransform(), on ? "on" : "off", 24, Color::White());
    label->GetGameObject().GetComponent<FitLabel>()->minFontSize = SWITCH_CAPTION_MIN;
    return &pill->GetGameObject();
  };
  parts.toggle->onObject = look("On", true);
  parts.toggle->offObject = look("Off", false);
  parts.toggle->SetState(true);
  return parts;
}

PlayerDataUI* UIKit::MakeCoinCounter(Transform& parent, GameObject* owner, const CoinCounterStyle& style) {
  Image* plate = Panel(style.plateName, parent, {0, 1}, {166, -62}, {292, 80}, style.top, style.bottom, 40, 4);
  Transform& t = plate->GetGameObject().GetTransform();
  Image* coin = Picture("CoinIcon", t, {0, 0.5f}, {40, 0}, {70, 70}, SpriteAtlas::MakeCoin(96));
  RectTransform* amount = Rect("Amount", t, {0, 0.5f}, {172, 0}, {196, 70});
  Text* coins = Label(style.amountName, amount->GetTransform(), "", 44, style.ink);
  // The counter must share the text's object, because SmoothValueLabel looks for its Text there.
  auto* counter = coins->GetGameObject().AddComponent<SmoothValueLabel>();
  counter->smoothTime = style.countSeconds;
  counter->SetFormatString("{0}");
  auto* ui = (owner ? *owner : plate->GetGameObject()).AddComponent<PlayerDataUI>();
  ui->coinsLabel = counter;
  ui->coinsObject = &plate->GetGameObject();
  ui->coinIcon = &coin->GetGameObject();
  return ui;
}

}  // namespace ow::game
