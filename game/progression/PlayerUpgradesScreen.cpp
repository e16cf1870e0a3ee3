/*
 * Builds the upgrades screen in code: a dialog with one row per skill, a burst effect, a close
 * button and a coin counter. One skill index drives a whole row: it picks the entries of the name,
 * text and colour tables and is cast to SkillType. Prices and values are not set here; each row
 * hands the labels for them to its PlayerUpgradeButton, and Build collects those buttons in the
 * PlayerUpgradesUI it returns. BuildMark separately makes a hidden mark to sit on a button
 * elsewhere.
 */
#include "game/progression/PlayerUpgradesScreen.h"

#include <algorithm>
#include <array>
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
#include "game/catalogue/PlayerSkillsData.h"
#include "game/context/GameContext.h"
#include "game/core/profile/PlayerData.h"
#include "game/offline/PlayerOfflineCoins.h"
#include "game/progression/PlayerUpgradeButton.h"
#include "game/progression/PlayerUpgradesUI.h"
#include "game/progression/SkillIconArt.h"
#include "game/ui/DoFadeAnimation.h"
#include "game/ui/DoScaleAnimation.h"
#include "game/ui/FitLabel.h"
#include "game/ui/NotificationAnimation.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/RightToLeftMirror.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SmoothValueLabel.h"
#include "game/uikit/SoundButton.h"
#include "game/uikit/UIKit.h"

namespace ow::game {
namespace {

constexpr Color BACKDROP = Color::FromHex(0x0A0F1EE6);
constexpr Color DESCRIPTION = Color::FromHex(0xC9D6F2FF);
constexpr Color NEXT_VALUE = Color::FromHex(0x8CF59CFF);
constexpr Color MARK_RED = Color::FromHex(0xFF4F5EFF);
constexpr Vector2 PANEL{660, 1040};
// Leaves (660 - 612) / 2 = 24 units of panel on each side of a row.
constexpr float ROW_WIDTH = 612;
constexpr float ROW_HEIGHT = 148;
constexpr Vector2 PRICE_BUTTON{156, 92};
// The text column fills the gap between icon and price. The well ends at 74 + 58 = 132, the text
// runs from 142 to 142 + 292 = 434, and the price button begins at 612 - 14 - 156 = 442. Widening
// any of the three means moving the others.
constexpr float TEXT_LEFT = 142;
constexpr float TEXT_WIDTH = 292;
constexpr float COIN_COUNT_SECONDS = 0.5f;

// The order must follow the values of SkillType. These names become part of object names and are
// what SkillName returns, so changing one also changes how the row's objects are found.
constexpr std::array<const char*, PlayerSkillsData::MAX_UPGRADES_COUNT> SKILL_NAMES = {
    "LuckyPickaxe", "Crit", "GoldRush", "LuckyMerge", "CoinsMiner"};
// This table and the ones below are read with the same index as SKILL_NAMES, so a new or moved
// skill needs the same place in each of them.
constexpr std::array<const char*, PlayerSkillsData::MAX_UPGRADES_COUNT> NAME_KEYS = {
    "skill_lucky_purchase", "skill_critical_hit", "skill_double_coins", "skill_lucky_merge", "skill_offline_income"};
constexpr std::array<const char*, PlayerSkillsData::MAX_UPGRADES_COUNT> DESCRIPTION_KEYS = {
    "skill_lucky_purchase_desc", "skill_critical_hit_desc", "skill_double_coins_desc", "skill_lucky_merge_desc",
    "skill_offline_income_desc"};
// The icon wells, one colour per skill.
constexpr std::array<Color, PlayerSkillsData::MAX_UPGRADES_COUNT> WELL_TOPS = {
    Color::FromHex(0xB98CF5FF), Color::FromHex(0xFF9A7AFF), Color::FromHex(0xFFE08AFF), Color::FromHex(0x8CE6A0FF),
    Color::FromHex(0x8CC4FFFF)};
constexpr std::array<Color, PlayerSkillsData::MAX_UPGRADES_COUNT> WELL_BOTTOMS = {
    Color::FromHex(0x7A4FD0FF), Color::FromHex(0xE0503AFF), Color::FromHex(0xE0A020FF), Color::FromHex(0x2FAF4FFF),
    Color::FromHex(0x2F6FD6FF)};

// Keeps the objects of different rows apart: "UpgradeRow" with skill 1 gives "UpgradeRow_Crit".
// The index is not checked here and must lie within SKILL_NAMES.
std::string Named(const char* what, int skill) {
  return std::string(what) + "_" + SKILL_NAMES[static_cast<std::size_t>(skill)];
}

// Rects are placed by their centre, so half the width is added to put the left edge at TEXT_LEFT:
// 142 + 146 = 288. The y counts from the row's middle, upwards.
RectTransform* TextColumn(std::string_view name, Transform& row, float y, float height) {
  return UIKit::Rect(name, row, {0, 0.5f}, {TEXT_LEFT + TEXT_WIDTH * 0.5f, y}, {TEXT_WIDTH, height});
}

// Golden rays that pop and fade over the picture of the skill just bought.
std::shared_ptr<Texture> CongratsRays() {
  auto texture = std::make_shared<Texture>(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      // Takes the centre of the pixel and maps it to the range -1 to 1 around the middle of the
      // picture; x = 0 gives (0.5 - 64) / 64, about -0.99. Without the half pixel the rays would
      // sit off centre.
      const float dx = (static_cast<float>(x) + 0.5f - 64) / 64, dy = (static_cast<float>(y) + 0.5f - 64) / 64;
      const float r = std::sqrt(dx * dx + dy * dy);
      // Both parts of the alpha below have fallen to 0 by r = 1, so the burst fades out before
      // this cut and shows no rim.
      if (r >= 1) continue;
      // The sine of ten times the angle has ten crests in a full turn, hence ten rays. A sine of
      // 0.2 or less gives no ray and about 0.53 or more a full one; the stretch between makes the
      // soft edges.
      const float ray = std::clamp((std::sin(std::atan2(dy, dx) * 10) - 0.2f) * 3, 0.0f, 1.0f);
      // The rays thin out towards the rim, and a round glow, gone at r = 1 / 1.8 or about 0.56,
      // covers the point where they meet. On a full ray at r = 0.5 this gives 0.5 * 0.8 + 0.1 *
      // 0.7 = 0.47; at the very centre the sum passes 1 and is capped.
      const float alpha = std::min(1.0f, ray * (1 - r) * 0.8f + std::max(0.0f, 1 - r * 1.8f) * 0.7f);
      texture->SetPixelColor(x, y, UIKit::GOLD.WithAlpha(alpha));
    }
  return texture;
}

GameObject* BuildCongrats(Transform& parent) {
  Image* rays = UIKit::Picture("UpgradesCongratsFx", parent, {0.5f, 0.5f}, {0, 0}, {250, 250},
                               RenderRegistry::Cached("upgrades-congrats", [] {
                                 return Textures::Deferred(128, 128, [] { return CongratsRays(); });
                               }));
  GameObject& object = rays->GetGameObject();
  object.AddComponent<CanvasGroup>();
  auto* pop = object.AddComponent<DoScaleAnimation>();
  pop->startValue = {0.3f, 0.3f, 1};
  pop->targetValue = {1.2f, 1.2f, 1};
  pop->duration = 0.5f;
  pop->easeType = Ease::OutBack;
  pop->loops = 1;
  pop->animateOnStart = false;
  pop->animateOnEnable = true;
  auto* fade = object.AddComponent<DoFadeAnimation>();
  fade->startValue = {1, 0, 0};
  fade->targetValue = {0, 0, 0};
  // The fade waits 0.25 seconds and then takes 0.8, so it overlaps the second half of the 0.5
  // second pop and ends about 1.05 seconds after the object is enabled.
  fade->duration = 0.8f;
  fade->startDelay = 0.25f;
  fade->easeType = Ease::InQuad;
  fade->loops = 1;
  fade->animateOnStart = false;
  fade->animateOnEnable = true;
  // Both animations play on enable, so switching the object on is what starts the burst, and
  // playing it again takes switching it off first.
  object.SetActive(false);
  return &object;
}

// Assembles one row in layers. The well, name and description belong to the row itself, while
// upgradeRoot and maxLabel are two groups as large as the row, laid over the same place, so the
// row changes its look by swapping them. The strip's own position is left at zero because the
// layout group on the parent stacks the rows.
PlayerUpgradeButton* BuildRow(Transform& rows, int skill) {
  Image* strip = UIKit::Panel(Named("UpgradeRow", skill), rows, {0.5f, 1}, {0, 0}, {ROW_WIDTH, ROW_HEIGHT},
                              UIKit::ROW_TOP, UIKit::ROW_BOTTOM, 32, 3);
  Transform& row = strip->GetGameObject().GetTransform();
  auto* button = strip->GetGameObject().AddComponent<PlayerUpgradeButton>();
  button->skillType = static_cast<SkillType>(skill);

  // The icon in its well, with the value the skill has now on a badge below.
  Image* well = UIKit::Panel("IconWell", row, {0, 0.5f}, {74, 8}, {116, 116}, WELL_TOPS[static_cast<size_t>(skill)],
                             WELL_BOTTOMS[static_cast<size_t>(skill)], 30, 4);
  Transform& w = well->GetGameObject().GetTransform();
  // The skill number is part of the cache key, so every skill gets its own picture. The arrow and
  // the stars look the same in each row and use one key for all rows.
  Image* icon = UIKit::Picture(
      "Icon", w, {0.5f, 0.5f}, {0, 6}, {96, 96}, RenderRegistry::Cached("skill-icon " + std::to_string(skill), [skill] {
        return Textures::Deferred(SkillIconArt::SIZE, SkillIconArt::SIZE,
                                  [skill] { return SkillIconArt::Make(static_cast<SkillType>(skill)); });
      }));
  button->celebrationPoint = &icon->GetTransform();
  Image* badge =
      UIKit::Panel("ValueBadge", w, {0.5f, 0}, {0, -6}, {108, 38}, UIKit::PLATE_TOP, UIKit::PLATE_BOTTOM, 19, 2);
  button->levelLabel = UIKit::Label(Named("UpgradeValue", skill), badge->GetGameObject().GetTransform(), "", 26,
                                    UIKit::GOLD, TextAnchor::MiddleCenter, 6);

  RectTransform* name = TextColumn("Name", row, 46, 46);
  UIKit::Label("Label", name->GetTransform(), NAME_KEYS[static_cast<size_t>(skill)], 34, UIKit::CREAM,
               TextAnchor::MiddleLeft);
  RectTransform* description = TextColumn("Description", row, 6, 34);
  Text* what = UIKit::Label("Label", description->GetTransform(), DESCRIPTION_KEYS[static_cast<size_t>(skill)], 21,
                            DESCRIPTION, TextAnchor::MiddleLeft);
  // A long translation may shrink from 21 down to 15 to stay inside the column. The FitLabel has
  // to come from UIKit::Label, as nothing here adds one.
  what->GetGameObject().GetComponent<FitLabel>()->minFontSize = 15;

  // What the upgrade gives and what it costs; hidden at the maximum.
  RectTransform* upgrade = UIKit::Rect("UpgradeRoot", row, {0.5f, 0.5f}, {0, 0}, {ROW_WIDTH, ROW_HEIGHT});
  Transform& u = upgrade->GetTransform();
  RectTransform* preview = TextColumn("Preview", u, -42, 40);
  Transform& pv = preview->GetTransform();
  // Measured from the column's left edge, the old value spans 0 to 110, the arrow 113 to 149 and
  // the new value 152 to 262, all inside the 292 of the column.
  RectTransform* from = UIKit::Rect("From", pv, {0, 0.5f}, {55, 0}, {110, 44});
  button->vFromLabel = UIKit::Label(Named("UpgradeFrom", skill), from->GetTransform(), "", 32, UIKit::CREAM);
  Image* arrow = UIKit::Picture("Arrow", pv, {0, 0.5f}, {131, 0}, {36, 36}, RenderRegistry::Cached("skill-arrow", [] {
                                  return Textures::Deferred(48, 48, [] { return SkillIconArt::UpgradeArrow(); });
                                }));
  RectTransform* to = UIKit::Rect("To", pv, {0, 0.5f}, {207, 0}, {110, 44});
  button->vToLabel = UIKit::Label(Named("UpgradeTo", skill), to->GetTransform(), "", 32, NEXT_VALUE);
  // The row's mirror further down handles the column as a whole; these three are placed relative
  // to the column, so they need a mirror of their own.
  auto* previewMirror = preview->GetGameObject().AddComponent<RightToLeftMirror>();
  previewMirror->rects = {from, arrow->GetRectTransform(), to};

  // Anchored to the row's right edge: the centre lies at -14 - 78 = -92, which leaves a margin of
  // 14. The plate for the maximum uses the same numbers and must move along with it.
  RectTransform* priceRect =
      UIKit::Rect(Named("UpgradeButton", skill), u, {1, 0.5f}, {-14 - PRICE_BUTTON.x * 0.5f, 0}, PRICE_BUTTON);
  GameObject& priceObject = priceRect->GetGameObject();
  auto* hit = priceObject.AddComponent<Image>();
  // The image is invisible and only gives the button its full area to press, whichever of the two
  // plates is showing.
  hit->color = Color::Clear();
  auto* click = priceObject.AddComponent<Button>();
  priceObject.AddComponent<ScaleButton>();
  priceObject.AddComponent<SoundButton>();
  Transform& pb = priceRect->GetTransform();
  // The order counts: index 0 is the affordable look and 1 the other, so green comes before grey.
  // The price is created after both plates and so lies over either one.
  button->states = {&UIKit::Panel(Named("UpgradeOn", skill), pb, {0.5f, 0.5f}, {0, 0}, PRICE_BUTTON, UIKit::GREEN_TOP,
                                  UIKit::GREEN_BOTTOM, 30, 5)
                         ->GetGameObject(),
                    &UIKit::Panel(Named("UpgradeOff", skill), pb, {0.5f, 0.5f}, {0, 0}, PRICE_BUTTON, UIKit::GREY_TOP,
                                  UIKit::GREY_BOTTOM, 30, 5)
                         ->GetGameObject()};
  RectTransform* price = UIKit::Rect("Price", pb, {0.5f, 0.5f}, {0, 0}, {PRICE_BUTTON.x - 16, PRICE_BUTTON.y});
  button->priceLabel = UIKit::Label(Named("UpgradePrice", skill), price->GetTransform(), "", 36, Color::White());
  // The listener holds a Ref, so a click after the row is gone does nothing.
  click->onClick.AddListener([ref = Ref<PlayerUpgradeButton>(button)] {
    if (PlayerUpgradeButton* b = ref.Get()) b->OnButtonClick();
  });
  button->upgradeRoot = &upgrade->GetGameObject();

  // The maximum: a golden plate where the price was and a row of stars under the name.
  RectTransform* max = UIKit::Rect(Named("UpgradeMax", skill), row, {0.5f, 0.5f}, {0, 0}, {ROW_WIDTH, ROW_HEIGHT});
  Transform& mx = max->GetTransform();
  Image* plate = UIKit::Panel("Plate", mx, {1, 0.5f}, {-14 - PRICE_BUTTON.x * 0.5f, 0}, PRICE_BUTTON, UIKit::ORANGE_TOP,
                              UIKit::ORANGE_BOTTOM, 30, 5);
  UIKit::Label("Label", plate->GetGameObject().GetTransform(), "max_level", 28, UIKit::INK, TextAnchor::MiddleCenter,
               10);
  RectTransform* starsRect = TextColumn("Stars", mx, -42, 40);
  Image* stars = UIKit::Picture("Picture", starsRect->GetTransform(), {0, 0.5f}, {100, 0}, {200, 40},
                                RenderRegistry::Cached("skill-stars", [] {
                                  return Textures::Deferred(200, 40, [] { return SkillIconArt::Stars(); });
                                }));
  button->maxLabel = &max->GetGameObject();
  max->GetGameObject().SetActive(false);

  auto* mirror = strip->GetGameObject().AddComponent<RightToLeftMirror>();
  // The two groups are centred and as wide as the row, so changing sides would not move them;
  // their off-centre children are listed instead, next to the row's own parts.
  mirror->rects = {
      well->GetRectTransform(), name, description, preview, priceRect, plate->GetRectTransform(), starsRect,
      stars->GetRectTransform()};
  return button;
}

}  // namespace

// An index outside the table gives an empty text instead of reading past its end. The pointer
// leads to a string literal, so the caller may keep it and must not free it.
const char* PlayerUpgradesScreen::SkillName(int skillIndex) {
  return skillIndex >= 0 && skillIndex < static_cast<int>(SKILL_NAMES.size())
             ? SKILL_NAMES[static_cast<std::size_t>(skillIndex)]
             : "";
}

PlayerUpgradesUI* PlayerUpgradesScreen::Build(Transform& canvas, GameContext& context) {
  RectTransform* root = RectTransform::Create("PlayerUpgradesScreen", &canvas);
  root->Stretch();
  auto* screen = root->GetGameObject().AddComponent<PlayerUpgradesUI>();
  // The screen keeps plain pointers to the objects fetched here, so they must outlive it.
  screen->playerData = &context.Get<PlayerData>();
  screen->skillsData = &context.Get<PlayerSkillsData>();
  screen->messages = &context.Get<ScreenNavigator>();
  screen->playerOfflineCoins = &context.Get<PlayerOfflineCoins>();
  Transform& r = root->GetTransform();

  UIKit::DialogParts dialog = UIKit::MakeDialog(
      r, {.panelPosition = {0, -46}, .panelSize = PANEL, .titleKey = "upgrades", .backdrop = BACKDROP});
  Transform& p = dialog.panel->GetGameObject().GetTransform();

  RectTransform* rows = UIKit::Rect("Rows", p, {0.5f, 1}, {0, -84}, {ROW_WIDTH, 800});
  // With the pivot on the top edge the rect hangs down from its anchor. The position is measured
  // to the pivot, so it is set again after the pivot has changed.
  rows->SetPivot({0.5f, 1});
  rows->SetAnchoredPosition({0, -84});
  auto* layout = rows->GetGameObject().AddComponent<VerticalLayoutGroup>();
  // Five rows of 148 with four gaps of 14 take 740 + 56 = 796, just inside the 800 of the rect. A
  // sixth row or a wider gap needs more height here and in PANEL.
  layout->spacing = 14;
  layout->childAlignment = TextAnchor::UpperCenter;
  // Filled in skill order, so a button's place in the list equals its skill index.
  for (int skill = 0; skill < PlayerSkillsData::MAX_UPGRADES_COUNT; ++skill)
    screen->buttons.push_back(BuildRow(rows->GetTransform(), skill));
  // After the rows, so it bursts over the picture of the skill bought.
  screen->congratsFx = BuildCongrats(p);

  // The button spans 20 to 124 above the panel's bottom edge. The rows' rect ends at 1040 - 84 -
  // 800 = 156, which leaves 32 between them.
  UIKit::ButtonParts close = UIKit::MakeButton("UpgradesCloseButton", p, {0.5f, 0}, {0, 72}, {340, 104}, "close", 46);
  close.button->onClick.AddListener([ref = Ref<PlayerUpgradesUI>(screen)] {
    if (PlayerUpgradesUI* s = ref.Get()) s->OnCloseButtonClick();
  });

  // The balance in the corner, as in the lobby.
  screen->playerDataUI = UIKit::MakeCoinCounter(
      r, nullptr,
      {.plateName = "UpgradesCoinCounter", .amountName = "UpgradesCoins", .countSeconds = COIN_COUNT_SECONDS});
  return screen;
}

GameObject* PlayerUpgradesScreen::BuildMark(Transform& button) {
  // On the button's shoulder, clear of the caption of the button above.
  Image* dot =
      UIKit::Picture("UpgradesMark", button, {1, 1}, {-6, -26}, {40, 40}, Textures::Circle(64, Color::White()));
  dot->color = MARK_RED;
  // The sign is set directly as text after the label is made, as it reads the same in every
  // language.
  UIKit::Label("Label", dot->GetGameObject().GetTransform(), "", 28, Color::White())->SetText("!");
  dot->GetGameObject().AddComponent<NotificationAnimation>();
  // Handed back hidden; the caller switches it on when there is something to point out.
  dot->GetGameObject().SetActive(false);
  return &dot->GetGameObject();
}

}  // namespace ow::game
