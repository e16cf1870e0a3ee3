/*
 * Builds a playable lobby scene in code and keeps its two buttons in step with the board. Build
 * first makes sure the catalogues and the profile are loaded, then creates camera, sky, wheel,
 * canvas, board and buttons in that order, since later pieces take references to earlier ones.
 * After that ShowcaseButtons carries the play: a buy click spends coins and hands the board a
 * weapon, and a grid change makes it read profile and board again.
 */
#include "app/MergeScene.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyGradient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/art/LevelThemes.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/context/GameContext.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/DiggerWheelBuilder.h"
#include "game/digging/InputControls.h"
#include "game/feedback/FxManager.h"
#include "game/feedback/SoundManagerLoader.h"
#include "game/merge/BuyWeaponButton.h"
#include "game/merge/MergeArt.h"
#include "game/merge/MergeBoardBuilder.h"
#include "game/merge/StartGameButton.h"
#include "game/startup/WindowFocusChecker.h"
#include "game/uikit/UIKit.h"

namespace ow::app {

namespace {

constexpr Vector3 WHEEL_AT{0, 3.7f, 0};
constexpr float WHEEL_SCALE = 1.35f;  // the lobby shows the wheel larger than a level does

// Two of a kind to merge on the board, gift boxes, and pickaxes of many tiers on the wheel.
const std::vector<int> SHOWCASE_BOARD = {1, 1, 2, -1, 3, 0, 2, -1, 5, 1, 4, 0, 8, 6, 11, 0, 14};

// Each table loads only while it is empty, and the profile only until it reports itself loaded, so
// building the scene again in the same context keeps the progress held in memory.
void EnsureLoaded(game::GameContext& context) {
  auto& pickaxes = context.Get<game::PickaxesDB>();
  if (pickaxes.data.empty()) pickaxes.Load();
  auto& skills = context.Get<game::PlayerSkillsData>();
  if (skills.prices.empty()) skills.Load();
  auto& balance = context.Get<game::DiggerGameBalance>();
  if (balance.levels.empty()) balance.Load();
  auto& profile = context.Get<game::PlayerData>();
  if (!profile.IsLoaded()) profile.LoadData();
  auto& owned = profile.OwnedWeapons;
  // The size test comes first and keeps begin() + MAX_OWNED_WEAPONS inside the vector. A shorter
  // list, even one with no entries, does not count as an empty board and stays as it is.
  bool boardEmpty =
      owned.size() >= game::PlayerData::MAX_OWNED_WEAPONS &&
      std::all_of(owned.begin(), owned.begin() + game::PlayerData::MAX_OWNED_WEAPONS, [](int v) { return v == 0; });
  if (boardEmpty) owned = SHOWCASE_BOARD;
}

// The showcase's small stand-in for the lobby's rules: buy when the coins and a free cell
// allow, and show the buttons' states after every change of the board.
class ShowcaseButtons final : public Component, public game::ScriptableEvent::IListener {
 public:
  // These pointers are not owned here. Refresh uses all four without a null check, so they must be
  // set before Start runs.
  game::PlayerData* profile = nullptr;
  game::MergeController* board = nullptr;
  game::BuyWeaponButton* buy = nullptr;
  game::StartGameButton* start = nullptr;
  int weaponId = 1;
  int price = 0;

  void Start() override { Refresh(); }
  void OnEnable() override {
    if (board && board->onGridChange) board->onGridChange->Subscribe(this);
  }
  void OnDisable() override {
    if (board && board->onGridChange) board->onGridChange->Unsubscribe(this);
  }
  void OnEvent(game::ScriptableEvent& /*e*/) override { Refresh(); }
  // Both conditions are tested before any coins go, so a full board costs the player nothing.
  // Coins equal to the price are enough: at a price of 50, 50 coins buy and 49 do not. Refresh
  // comes last so that the buttons reflect the reduced coins as well as the new weapon.
  void OnBuyClick() {
    if (profile->Coins < price || !board->CanAddNumber()) return;
    profile->SpendCoins(price, false);
    board->OnPlayerBoughtWeapon(weaponId);
    Refresh();
  }

 private:
  // Works out both states afresh from the profile and the board, so calling it twice for one
  // purchase, from the grid event and from the click, does no harm.
  void Refresh() {
    buy->UpdateState(profile->Coins >= price && board->CanAddNumber());
    start->UpdateState(board->CanStartGame());
    start->ShowAnimation(board->CanStartGame());
  }
};

// The cover is no raycast target, so a click on it still reaches the button beneath.
GameObject* Cover(const char* name, Transform& parent, Vector2 size, Color top, Color bottom) {
  Image* cover = game::UIKit::Panel(name, parent, {0.5f, 0.5f}, {0, 0}, size, top, bottom, size.y * 0.45f, 6);
  cover->raycastTarget = false;
  return &cover->GetGameObject();
}

}  // namespace

void MergeScene::Register() { SceneManager::Register(NAME, Build); }

void MergeScene::Build(Scene& scene) {
  RenderSettings::Reset();
  game::GameContext& context = game::GameContext::Of(Engine::Current());
  EnsureLoaded(context);
  auto& profile = context.Get<game::PlayerData>();
  auto& painter = context.Get<game::LevelPainter>();
  if (painter.skins.empty()) painter.Load();
  // The look is fixed to skin 1, whatever level the profile has reached.
  const game::LevelSkin theme = painter.GetSkinById(1);

  GameObject* app = scene.CreateGameObject("Application");
  app->AddComponent<game::WindowFocusChecker>()->playerData = &profile;
  app->AddComponent<game::SoundManagerLoader>();

  GameObject* cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject->GetTransform().SetPosition({0, 0, -20});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 8;
  camera->backgroundColor = theme.skyBottom;
  scene.CreateGameObject("Sky")->AddComponent<SkyGradient>()->SetGradient(theme.skyTop, theme.skyBottom);

  GameObject* wheel = game::DiggerWheelBuilder::Build(context, &context.Get<game::InputControls>());
  wheel->GetTransform().SetPosition(WHEEL_AT);
  wheel->GetTransform().SetLocalScale(Vector3::One() * WHEEL_SCALE);

  GameObject* canvasObject = scene.CreateGameObject("Canvas");
  canvasObject->AddComponent<UICanvas>();
  Transform& canvas = canvasObject->GetTransform();
  auto* fx = scene.CreateGameObject("FxManager")->AddComponent<game::FxManager>();
  fx->SetGameUITransform(&canvas);

  game::MergeBoardParts board =
      game::MergeBoardBuilder::Build(*wheel, context, game::MergeBoardBuilder::DEFAULT_CENTRE, &canvas, &canvas);

  auto& balance = context.Get<game::DiggerGameBalance>();
  constexpr Vector2 BUTTON{300, 150};
  game::UIKit::ButtonParts buyParts =
      game::UIKit::MakeButton("BuyButton", canvas, {0.28f, 0}, {0, 130}, BUTTON, "lobby_buy", 40);
  // The label is stretched between its anchors: on the 300 by 150 button it starts at 0.38 * 300 =
  // 114 and is 186 wide and 75 high. That leaves the left side to the icon, anchored at 60, and
  // the other half of the height to the price.
  buyParts.label->GetRectTransform()->SetAnchors({0.38f, 0.5f}, {1, 1});
  buyParts.label->GetRectTransform()->SetSizeDelta({0, 0});
  GameObject* locked =
      Cover("Locked", buyParts.object->GetTransform(), BUTTON, game::UIKit::GREY_TOP, game::UIKit::GREY_BOTTOM);
  // An object with nothing to draw, which fills the first slot of the button's states; the locked
  // cover is the second. The start button passes null in that first slot instead.
  GameObject* ready = GameObject::Create("Ready", &buyParts.object->GetTransform());
  ready->AddComponent<RectTransform>();
  RectTransform* iconRect =
      game::UIKit::Rect("Icon", buyParts.object->GetTransform(), {0.2f, 0.5f}, {0, 0}, {110, 110});
  auto* icon = iconRect->GetGameObject().AddComponent<Image>();
  icon->raycastTarget = false;
  RectTransform* priceRect =
      game::UIKit::Rect("Price", buyParts.object->GetTransform(), {0.66f, 0.3f}, {0, 0}, {180, 56});
  Text* price = game::UIKit::Label("PriceLabel", priceRect->GetGameObject().GetTransform(), "", 38, game::UIKit::INK);
  auto* buy = buyParts.object->AddComponent<game::BuyWeaponButton>();
  buy->priceLabel = price;
  buy->weaponIcon = icon;
  buy->states = {ready, locked};
  buy->pickaxesDB = &context.Get<game::PickaxesDB>();
  buy->art = &context.Get<game::MergeArt>();
  // Weapon and price are read once, from the profile's current win, and go both to the button's
  // display and to ShowcaseButtons, so the price shown is the price charged.
  int weaponId = balance.GetWeaponId(profile.CurrentWin);
  int weaponPrice = balance.GetWeaponPrice(profile.CurrentWin);
  buy->Init(weaponPrice, weaponId);

  game::UIKit::ButtonParts startParts =
      game::UIKit::MakeButton("StartButton", canvas, {0.72f, 0}, {0, 130}, BUTTON, "lobby_start", 52,
                              game::UIKit::GREEN_TOP, game::UIKit::GREEN_BOTTOM);
  GameObject* startLocked =
      Cover("Locked", startParts.object->GetTransform(), BUTTON, game::UIKit::GREY_TOP, game::UIKit::GREY_BOTTOM);
  // The cover was added after the label and would be drawn over it, so the label moves to the end
  // of the siblings.
  startParts.label->GetGameObject().GetTransform().SetAsLastSibling();
  auto* start = startParts.object->AddComponent<game::StartGameButton>();
  start->states = {nullptr, startLocked};

  auto* buttons = scene.CreateGameObject("ShowcaseButtons")->AddComponent<ShowcaseButtons>();
  buttons->profile = &profile;
  buttons->board = board.controller;
  buttons->buy = buy;
  buttons->start = start;
  buttons->weaponId = weaponId;
  buttons->price = weaponPrice;
  // The listener holds a plain pointer, so the ShowcaseButtons component must live as long as the
  // button can be clicked.
  buyParts.button->onClick.AddListener([buttons] { buttons->OnBuyClick(); });
  // The covers lie over the faces; the labels and icon stay readable above them.
  locked->GetTransform().SetSiblingIndex(0);
  startLocked->GetTransform().SetSiblingIndex(0);
}

}  // namespace ow::app
