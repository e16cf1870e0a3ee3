/*
 * Builds the shop as a tree of UI objects and returns the IapShop component that runs it. Build
 * loads the catalogue, copies its packs into the screen and makes one card per pack, so item, card
 * and button share one index. Cards start with empty coin and price labels, which are filled later
 * through IapShopBtn. Pictures are requested by cache key with deferred drawing, and the
 * celebration is built inactive.
 */
#include "game/shop/ShopScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/context/GameContext.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/SoundEffectPlayer.h"
#include "game/purchasing/PurchasingSystem.h"
#include "game/shop/FitInParent.h"
#include "game/shop/IapShop.h"
#include "game/shop/IapShopBtn.h"
#include "game/shop/ShopArt.h"
#include "game/shop/ShopCatalogue.h"
#include "game/ui/DoFadeAnimation.h"
#include "game/ui/DoScaleAnimation.h"
#include "game/ui/FitLabel.h"
#include "game/ui/RightToLeftMirror.h"
#include "game/ui/ScreenNavigator.h"
#include "game/uikit/UIKit.h"

namespace ow::game {
namespace {

constexpr Color BACKDROP = Color::FromHex(0x0A0F1EE6);
constexpr Color BEST_TOP = Color::FromHex(0x8A5CE0FF);
constexpr Color BEST_BOTTOM = Color::FromHex(0x5A36B0FF);
constexpr Vector2 PANEL{660, 1070};
// The panel with its title ribbon and a margin.
constexpr float FIT_HEIGHT = 1200;
constexpr float ROW_WIDTH = 612;
constexpr float ROW_HEIGHT = 150;
constexpr Vector2 PRICE_BUTTON{190, 96};
constexpr float TEXT_LEFT = 168;
constexpr float TEXT_WIDTH = 236;
constexpr float COIN_COUNT_SECONDS = 0.8f;
constexpr int MAX_TIER = 4;

std::string Named(const char* what, std::size_t index) { return std::string(what) + "_" + std::to_string(index); }

// Golden rays behind the coins a purchase pays.
std::shared_ptr<Texture> Rays() {
  auto texture = std::make_shared<Texture>(160, 160);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - 80) / 80, dy = (static_cast<float>(y) + 0.5f - 80) / 80;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r >= 1) continue;
      // Twelve sine periods around the circle give twelve rays. Subtracting 0.1 and multiplying by
      // 3 hardens their edges: a ray is full where the sine is above about 0.43 and absent below
      // 0.1.
      const float ray = std::clamp((std::sin(std::atan2(dy, dx) * 12) - 0.1f) * 3, 0.0f, 1.0f);
      // Rays fade out towards the rim, while a round glow covers the middle and ends at r = 0.625.
      // Near the centre the sum can reach about 1.65, hence the cap at 1.
      const float alpha = std::min(1.0f, ray * (1 - r) * 0.85f + std::max(0.0f, 1 - r * 1.6f) * 0.8f);
      texture->SetPixelColor(x, y, UIKit::GOLD.WithAlpha(alpha));
    }
  return texture;
}

// The tier is part of the key, so packs of equal tier ask for the same picture, and the
// celebration asks for the one of MAX_TIER.
std::shared_ptr<Texture> PileTexture(int tier) {
  return RenderRegistry::Cached("shop-pile " + std::to_string(tier), [tier] {
    return Textures::Deferred(ShopArt::PILE_WIDTH, ShopArt::PILE_HEIGHT, [tier] { return ShopArt::CoinPile(tier); });
  });
}

// Sets the screen's fxLabel itself but returns the object for the caller to store as fx.
GameObject* BuildCelebration(Transform& parent, IapShop& screen) {
  RectTransform* root = UIKit::Rect("ShopCelebration", parent, {0.5f, 0.5f}, {0, 40}, {460, 460});
  GameObject& object = root->GetGameObject();
  Transform& r = root->GetTransform();
  UIKit::Picture("Rays", r, {0.5f, 0.5f}, {0, 0}, {460, 460}, RenderRegistry::Cached("shop-rays", [] {
                   return Textures::Deferred(160, 160, [] { return Rays(); });
                 }));
  UIKit::Picture("Coins", r, {0.5f, 0.5f}, {0, -10}, {300, 240}, PileTexture(MAX_TIER));
  Image* plate =
      UIKit::Panel("Paid", r, {0.5f, 0.5f}, {0, -150}, {300, 84}, UIKit::PLATE_TOP, UIKit::PLATE_BOTTOM, 34, 3);
  screen.fxLabel = UIKit::Label("ShopPaid", plate->GetGameObject().GetTransform(), "", 50, UIKit::GOLD,
                                TextAnchor::MiddleCenter, 14);
  object.AddComponent<CanvasGroup>();
  auto* pop = object.AddComponent<DoScaleAnimation>();
  pop->startValue = {0.3f, 0.3f, 1};
  pop->targetValue = {1.1f, 1.1f, 1};
  // The pop lasts 0.5 s and the fade waits until 0.6 s, so the coins stand still briefly before
  // fading; the whole effect is over after 1.5 s.
  pop->duration = 0.5f;
  pop->easeType = Ease::OutBack;
  pop->loops = 1;
  pop->animateOnStart = false;
  pop->animateOnEnable = true;
  auto* fade = object.AddComponent<DoFadeAnimation>();
  fade->startValue = {1, 0, 0};
  fade->targetValue = {0, 0, 0};
  fade->duration = 0.9f;
  fade->startDelay = 0.6f;
  fade->easeType = Ease::InQuad;
  fade->loops = 1;
  fade->animateOnStart = false;
  fade->animateOnEnable = true;
  // The shop plays it at each restart; enabling alone stays silent.
  auto* sound = object.AddComponent<SoundEffectPlayer>();
  sound->soundType = SoundEffectType::dialog_reward;
  sound->soundKey = "shop purchase";
  sound->playOnEnable = false;
  // Both animations play on enable, so the object stays inactive until a purchase; left active, it
  // would celebrate as the shop opens.
  object.SetActive(false);
  return &object;
}

// Lays out one card from left to right: the pile covers 8 to 164, the texts 168 to 404 and the
// price button 406 to 596 of the 612 units. A change to one width has to be checked against its
// neighbours.
IapShopBtn* BuildCard(Transform& rows, IapShop* screen, std::size_t index, const ConsumableItem& item, int tier) {
  const Color top = item.bestValue ? BEST_TOP : UIKit::ROW_TOP;
  const Color bottom = item.bestValue ? BEST_BOTTOM : UIKit::ROW_BOTTOM;
  Image* card =
      UIKit::Panel(Named("ShopPack", index), rows, {0.5f, 1}, {0, 0}, {ROW_WIDTH, ROW_HEIGHT}, top, bottom, 32, 3);
  Transform& c = card->GetGameObject().GetTransform();
  auto* btn = card->GetGameObject().AddComponent<IapShopBtn>();

  Image* pile = UIKit::Picture("Pile", c, {0, 0.5f}, {86, 6}, {156, 125}, PileTexture(tier));

  RectTransform* name = UIKit::Rect("Name", c, {0, 0.5f}, {TEXT_LEFT + TEXT_WIDTH * 0.5f, 28}, {TEXT_WIDTH, 44});
  Text* nameLabel =
      UIKit::Label(Named("ShopName", index), name->GetTransform(), item.Name, 30, UIKit::CREAM, TextAnchor::MiddleLeft);
  // Allows a long pack name to shrink from 30 down to 18.
  nameLabel->GetGameObject().GetComponent<FitLabel>()->minFontSize = 18;
  RectTransform* reward = UIKit::Rect("Reward", c, {0, 0.5f}, {TEXT_LEFT + TEXT_WIDTH * 0.5f, -24}, {TEXT_WIDTH, 56});
  btn->rewardLabel =
      UIKit::Label(Named("ShopReward", index), reward->GetTransform(), "", 44, UIKit::GOLD, TextAnchor::MiddleLeft);

  UIKit::ButtonParts buy =
      UIKit::MakeButton(Named("ShopBuy", index), c, {1, 0.5f}, {-16 - PRICE_BUTTON.x * 0.5f, 0}, PRICE_BUTTON, "", 34,
                        UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM, Color::White());
  buy.label->GetGameObject().SetName(Named("ShopPrice", index));
  btn->priceLabel = buy.label;
  // Holds the screen through a Ref and checks it at the click, so a click after the screen is gone
  // does nothing. The index is captured by value and must match the item's place in the screen's
  // items.
  buy.button->onClick.AddListener([ref = Ref<IapShop>(screen), index] {
    if (IapShop* s = ref.Get()) s->OnPurchaseButtonClick(static_cast<int>(index));
  });

  auto* mirror = card->GetGameObject().AddComponent<RightToLeftMirror>();
  // Lists the card's direct children; the labels inside them are not listed separately.
  mirror->rects = {pile->GetRectTransform(), name, reward, buy.object->GetComponent<RectTransform>()};
  if (item.bestValue) {
    // Across the card's top edge, in the gap above it.
    Image* ribbon = UIKit::Picture(
        Named("ShopBestValue", index), c, {1, 1}, {-112, 0}, {ShopArt::RIBBON_WIDTH, ShopArt::RIBBON_HEIGHT * 0.66f},
        RenderRegistry::Cached("shop-ribbon", [] {
          return Textures::Deferred(ShopArt::RIBBON_WIDTH, ShopArt::RIBBON_HEIGHT, [] { return ShopArt::Ribbon(); });
        }));
    // The ribbon is 39.6 units high and centred on the card's top edge, so 19.8 stick out above
    // it, within the 22 units of spacing between cards.
    UIKit::Label("Label", ribbon->GetGameObject().GetTransform(), "shop_best_value", 26, Color::White(),
                 TextAnchor::MiddleCenter, 26);
    mirror->rects.push_back(ribbon->GetRectTransform());
  }
  return btn;
}

}  // namespace

IapShop* ShopScreen::Build(Transform& canvas, GameContext& context) {
  ShopCatalogue& catalogue = context.Get<ShopCatalogue>();
  catalogue.Load();
  RectTransform* root = RectTransform::Create("ShopScreen", &canvas);
  root->Stretch();
  auto* screen = root->GetGameObject().AddComponent<IapShop>();
  screen->playerData = &context.Get<PlayerData>();
  screen->messages = &context.Get<ScreenNavigator>();
  // A copy, so the screen's packs stay as they are even if the catalogue is filled again.
  screen->items = catalogue.items;
  Transform& r = root->GetTransform();

  UIKit::DialogParts dialog =
      UIKit::MakeDialog(r, {.panelPosition = {0, -40}, .panelSize = PANEL, .titleKey = "shop", .backdrop = BACKDROP});
  // The panel sits in an area that shrinks to fit a landscape window; the backdrop still
  // fills the screen.
  RectTransform* fit = UIKit::Rect("Fit", r, {0.5f, 0.5f}, {0, 0}, {PANEL.x, FIT_HEIGHT});
  // Adds 20 units of margin on each side of the 660-wide panel.
  fit->GetGameObject().AddComponent<FitInParent>()->size = {PANEL.x + 40, FIT_HEIGHT};
  Transform& p = dialog.panel->GetGameObject().GetTransform();
  // Moves the finished panel from the root into the fitted area. What is added under p from here
  // on shrinks with the panel; the coin counter goes under the root and does not.
  p.SetParent(&fit->GetTransform(), false);

  RectTransform* rows = UIKit::Rect("Packs", p, {0.5f, 1}, {0, -84}, {ROW_WIDTH, 840});
  // With the pivot on the top edge, -84 is the distance from the panel's top to the first card.
  // Five cards need 5 * 150 + 4 * 22 = 838 of the 840 units.
  rows->SetPivot({0.5f, 1});
  rows->SetAnchoredPosition({0, -84});
  auto* layout = rows->GetGameObject().AddComponent<VerticalLayoutGroup>();
  layout->spacing = 22;
  layout->childAlignment = TextAnchor::UpperCenter;
  // The tier is i * 4 / (count - 1) rounded to nearest: three packs get 0, 2, 4 and six get 0, 1,
  // 2, 2, 3, 4. A single pack takes tier 0, which also avoids dividing by zero.
  const std::size_t count = screen->items.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The piles grow from the first pack to the last, however many there are.
    const int tier = count <= 1 ? 0 : static_cast<int>((i * MAX_TIER + (count - 1) / 2) / (count - 1));
    // Pushed in item order, so btns[i] belongs to items[i].
    screen->btns.push_back(BuildCard(rows->GetTransform(), screen, i, screen->items[i], tier));
  }
  screen->fx = BuildCelebration(p, *screen);

  UIKit::ButtonParts close = UIKit::MakeButton("ShopCloseButton", p, {0.5f, 0}, {0, 70}, {340, 104}, "close", 46);
  UIKit::OnClick(close.button, screen, &IapShop::OnCloseButtonClick);

  screen->playerDataUI = UIKit::MakeCoinCounter(
      r, nullptr, {.plateName = "ShopCoinCounter", .amountName = "ShopCoins", .countSeconds = COIN_COUNT_SECONDS});
  return screen;
}

}  // namespace ow::game
