/*
 * Assembles the offline coins dialog and the pot on its lobby button from UIKit pieces, then wires
 * them by filling the components' public pointers. BuildDialog creates the dialog component before
 * its widgets, because taps and labels are bound to it, and switches the root off once everything
 * is attached. DressButton takes that dialog as its tap target, so it comes second. Both read
 * PlayerData and PlayerOfflineCoins from the context passed in, and the labels that show amounts
 * start empty because the components write them at run time.
 */
#include "game/offline/OfflineCoinsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Textures.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/context/GameContext.h"
#include "game/core/events/TimerBehaviour.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/CoinsEffect.h"
#include "game/offline/OfflineCoinsButton.h"
#include "game/offline/OfflineCoinsDialog.h"
#include "game/offline/PlayerOfflineCoins.h"
#include "game/services/AdsManager.h"
#include "game/ui/PlayerDataUI.h"
#include "game/uikit/UIKit.h"

namespace ow::game {
namespace {

// Low enough for a landscape window, whose canvas is 720 units high, ribbon included.
constexpr Vector2 PANEL{600, 620};
constexpr Color GLOW = Color::FromHex(0xFFE27ACC);
constexpr Color VIDEO_RED = Color::FromHex(0xFF5A4EFF);
constexpr Color POT_TOP = Color::FromHex(0x4A3322F2);
constexpr Color POT_BOTTOM = Color::FromHex(0x2E1F14F2);
constexpr Color POT_INK = Color::FromHex(0xFFD54AFF);

// A heap of coins in a glow: what the pot is.
void BuildTreasure(Transform& p) {
  // Fades to the same colour at zero alpha, so the rim vanishes without a change of hue; built
  // first to lie behind the coins.
  UIKit::Picture("Glow", p, {0.5f, 0.5f}, {0, 150}, {300, 300}, Textures::RadialGradient(128, GLOW, GLOW.WithAlpha(0)));
  struct Coin {
    Vector2 at;
    float size;
  };
  // Array order is stacking order: three coins form the base and the two higher ones, at y 176 and
  // 182, are laid over them.
  for (Coin c :
       {Coin{{-66, 124}, 100}, Coin{{66, 124}, 100}, Coin{{0, 116}, 110}, Coin{{-34, 176}, 104}, Coin{{38, 182}, 106}})
    UIKit::Picture("Coin", p, {0.5f, 0.5f}, c.at, {c.size, c.size}, SpriteAtlas::MakeCoin(128));
}

// `dialog` must already exist: taps are bound to its methods, and it receives the label and ads
// manager that doubling needs.
void BuildButtons(Transform& p, GameContext& context, OfflineCoinsDialog* dialog) {
  UIKit::ButtonParts twice = UIKit::MakeButton("OfflineCoinsDouble", p, {0.5f, 0}, {0, 182}, {460, 108}, "", 50,
                                               UIKit::ORANGE_TOP, UIKit::ORANGE_BOTTOM, UIKit::INK);
  // The label leaves room for the badge on the left.
  RectTransform* labelRect = twice.label->GetRectTransform();
  // Adds to the inset the label was built with and moves the left edge only; an inset of 10 would
  // become 94.
  labelRect->SetOffsetMin({labelRect->OffsetMin().x + 84, labelRect->OffsetMin().y});
  // A video badge says what doubling costs.
  Image* badge = UIKit::Picture("VideoBadge", twice.object->GetTransform(), {0, 0.5f}, {64, 0}, {72, 72},
                                Textures::Circle(72, Color::White()));
  badge->color = VIDEO_RED;
  UIKit::Label("Label", badge->GetGameObject().GetTransform(), "", 32, Color::White())->SetText("\u25B6");
  // The button stays visible without a video to show; the handler itself ignores taps while the
  // dialog is busy or no rewarded ad is available.
  UIKit::OnClick(twice.button, dialog, &OfflineCoinsDialog::OnMultiplyRewardButtonClick);
  dialog->multiplyLabel = twice.label;

  UIKit::ButtonParts collect = UIKit::MakeButton("OfflineCoinsCollect", p, {0.5f, 0}, {0, 66}, {400, 100}, "collect",
                                                 46, UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM, Color::White());
  // Claim marks the dialog busy before paying, so a second tap during the closing delay does
  // nothing.
  UIKit::OnClick(collect.button, dialog, &OfflineCoinsDialog::OnClaimButtonClick);

  UIKit::ButtonParts close = UIKit::MakeButton("OfflineCoinsClose", p, {1, 1}, {-10, -10}, {84, 84}, "", 44,
                                               UIKit::GREY_TOP, UIKit::GREY_BOTTOM, Color::White());
  close.label->SetText("\u2715");
  // Closing leaves the pot uncollected, and is ignored while a video or a collection is under way.
  UIKit::OnClick(close.button, dialog, &OfflineCoinsDialog::OnCloseButtonClick);
  dialog->adsManager = &context.Get<AdsManager>();
}

}  // namespace

OfflineCoinsDialog* OfflineCoinsBuilder::BuildDialog(Transform& parent, GameContext& context, CoinsEffect* coins) {
  RectTransform* root = RectTransform::Create("OfflineCoinsDialog", &parent);
  root->Stretch();
  Transform& r = root->GetTransform();
  GameObject& object = root->GetGameObject();
  auto* dialog = object.AddComponent<OfflineCoinsDialog>();
  dialog->playerData = &context.Get<PlayerData>();
  dialog->offlineCoins = &context.Get<PlayerOfflineCoins>();
  dialog->coinsEffect = coins;
  // Claim runs this timer for claimRewardTime seconds before DelayedClose; without a timer the
  // dialog would close at once, cutting off the coin flight.
  dialog->hideTimer = object.AddComponent<TimerBehaviour>();

  UIKit::DialogParts shell = UIKit::MakeDialog(r, {.panelPosition = {0, -30},
                                                   .panelSize = PANEL,
                                                   .titleKey = "offline_coins",
                                                   .titleSize = 50,
                                                   .ribbonSize = {440, 112}});
  Transform& p = shell.panel->GetGameObject().GetTransform();
  BuildTreasure(p);

  // The plate spans y -14 to 74 and the middle coin reaches down to 61, so the plate, built later,
  // covers the foot of the heap.
  Image* pot = UIKit::Panel("PotPlate", p, {0.5f, 0.5f}, {0, 30}, {380, 88}, POT_TOP, POT_BOTTOM, 50, 4);
  dialog->coinsValue = UIKit::Label("OfflineCoinsValue", pot->GetGameObject().GetTransform(), "", 60, POT_INK,
                                    TextAnchor::MiddleCenter, 12);
  // Coins take off from the plate; if this were null, Claim would start them at the dialog's own
  // transform.
  dialog->coinsFxSource = &pot->GetGameObject().GetTransform();
  RectTransform* rate = UIKit::Rect("Rate", p, {0.5f, 0.5f}, {0, -46}, {548, 56});
  dialog->title = UIKit::Label("OfflineCoinsRate", rate->GetTransform(), "", 30, UIKit::CREAM);
  BuildButtons(p, context, dialog);

  // Over the backdrop, so the balance the coins fly to is not dimmed.
  dialog->playerDataUI = UIKit::MakeCoinCounter(r, nullptr,
                                                {.plateName = "OfflineCoinsCounter",
                                                 .amountName = "OfflineCoinsBalance",
                                                 .top = POT_TOP,
                                                 .bottom = POT_BOTTOM,
                                                 .ink = POT_INK,
                                                 .countSeconds = 0.6f});
  object.SetActive(false);
  return dialog;
}

OfflineCoinsButton* OfflineCoinsBuilder::DressButton(GameObject& button, GameContext& context,
                                                     OfflineCoinsDialog* dialog) {
  Transform& t = button.GetTransform();
  Image* plate = UIKit::Panel("OfflineCoinsPot", t, {0.5f, 1}, {0, -6}, {132, 40}, POT_TOP, POT_BOTTOM, 20, 3);
  // Lets a tap on the plate reach the button beneath.
  plate->raycastTarget = false;
  auto* pot = button.AddComponent<OfflineCoinsButton>();
  pot->playerData = &context.Get<PlayerData>();
  pot->offlineCoins = &context.Get<PlayerOfflineCoins>();
  pot->coinsDialog = dialog;
  // Filled on the first physics step: the button's last-read pot starts at -1, so even a pot of 0
  // counts as a change.
  pot->valueLabel =
      UIKit::Label("Label", plate->GetGameObject().GetTransform(), "", 26, POT_INK, TextAnchor::MiddleCenter, 4);
  return pot;
}

}  // namespace ow::game
