/*
 * Fills the Main scene in two passes. BuildWorld lays out the level, sets the merge board by its
 * wheel and gathers the board and its controller under one LobbyWorld object. BuildScreens then
 * looks up the level, the board and that object in the scene, so it has to run second. It builds
 * the lobby first, hands it the screens built after it that its buttons open, and gives the
 * complete list of screens to ModalScreensController. A missing level or board only leaves out the
 * parts that depend on it.
 */
#include "game/startup/MainSceneBuilder.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "game/catalogue/LevelPainterMono.h"
#include "game/context/GameContext.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/PickaxeIngame.h"
#include "game/juice/BoardJuiceBuilder.h"
#include "game/level/DigLevelController.h"
#include "game/level/DigLevelHud.h"
#include "game/level/LevelSceneBuilder.h"
#include "game/lobby/LobbyScreenBuilder.h"
#include "game/lobby/LobbyUI.h"
#include "game/lobby/LobbyWorldView.h"
#include "game/merge/MergeBoardBuilder.h"
#include "game/merge/MergeController.h"
#include "game/pause/LevelPauseBuilder.h"
#include "game/progression/GiftBoxPicker.h"
#include "game/progression/LevelCompletedScreen.h"
#include "game/progression/PlayerUpgradesScreen.h"
#include "game/progression/PlayerUpgradesUI.h"
#include "game/progression/ProgressionScreens.h"
#include "game/settings/SettingsScreen.h"
#include "game/settings/SettingsUI.h"
#include "game/settings/TargetFrameRate.h"
#include "game/shop/IapShop.h"
#include "game/shop/ShopScreen.h"
#include "game/skins/UnitSkinsScreen.h"
#include "game/skins/UnitSkinsUI.h"
#include "game/startup/ApplicationLoader.h"
#include "game/startup/SceneChanger.h"
#include "game/tasks/DailyTasksScreen.h"
#include "game/tasks/DailyTasksUI.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/SceneFaderUI.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SingleScreen.h"
#include "game/wheel/FortuneWheelMinigameUI.h"
#include "game/wheel/FortuneWheelScreen.h"

namespace ow::game {
namespace {

constexpr Color FADE_COLOR = Color::FromHex(0x140C08FF);
// The fader gets a canvas of its own with this order, while the screens' canvas keeps the default
// one.
constexpr int FADER_SORTING_ORDER = 50;
// BuildWorld creates the object under this name and BuildScreens finds it by the same name.
constexpr const char* LOBBY_WORLD = "LobbyWorld";

// Both passes call this, so the world and the HUD are built from equal options.
LevelSceneBuilder::Options LevelOptions() {
  LevelSceneBuilder::Options options;
  options.isMobile = [] { return ApplicationLoader::IsMobile(); };
  // The board puts the profile's pickaxes on the wheel.
  options.armFromProfile = false;
  return options;
}

// The new "Main" fades in from black, whichever way it was reached.
class FadeInOnStart final : public Component {
 public:
  Ref<SceneFaderUI> fader;
  void Start() override {
    if (SceneFaderUI* f = fader.Get()) f->Disappear();
  }
};

// The image, the fader and the canvas group share one stretched object, so the group's alpha acts
// on the whole dark picture. The changer is captured by reference and must outlive the fader;
// BuildScreens passes the one held by the game context.
SceneFaderUI* AddFader(Scene& scene, SceneChanger& changer) {
  GameObject* canvasObject = scene.CreateGameObject("FaderCanvas");
  canvasObject->AddComponent<UICanvas>()->sortingOrder = FADER_SORTING_ORDER;
  RectTransform* root = RectTransform::Create("SceneFader", &canvasObject->GetTransform());
  root->Stretch();
  root->GetGameObject().AddComponent<Image>()->color = FADE_COLOR;
  auto* fader = root->GetGameObject().AddComponent<SceneFaderUI>();
  fader->root = &root->GetGameObject();
  fader->canvasGroup = root->GetGameObject().AddComponent<CanvasGroup>();
  fader->reloadScene = [&changer] { changer.GoToLobby(); };
  return fader;
}

}  // namespace

void MainSceneBuilder::BuildWorld(Scene& scene) {
  GameContext& context = GameContext::Of(Engine::Current());
  DigLevelController* level = LevelSceneBuilder::BuildWorld(scene, context, LevelOptions());
  // Without a player there is no wheel to place the board by, so the board, the camera distance
  // and LobbyWorld are all skipped.
  if (!level || !level->player) return;
  GameObject& wheel = level->player->GetGameObject();
  const Vector3 hub = wheel.GetTransform().Position();
  for (PickaxeIngame* slot : level->player->slots) {
    // The slot's first child is moved and scaled, not the slot, so the slot itself stays where the
    // level put it. Empty slots and slots without a child are passed over.
    Transform* mount = slot && slot->GetTransform().ChildCount() > 0 ? slot->GetTransform().GetChild(0) : nullptr;
    if (!mount) continue;
    mount->SetLocalPosition({0, -WHEEL_PICKAXE_INSET, 0});
    mount->SetLocalScale(Vector3::One() * WHEEL_PICKAXE_SCALE);
  }
  // The offset is added to the hub's world position: a hub at (0, 3, 0) puts the centre cell at
  // (0, -2.6, -0.8).
  MergeBoardParts board = MergeBoardBuilder::Build(wheel, context, hub + BOARD_OFFSET);
  for (int cell = 0; cell < MergeController::FIELD_SIZE; ++cell) {
    Transform* place = board.places[static_cast<size_t>(cell)];
    Transform* anchor = place && place->ChildCount() > 0 ? place->GetChild(0) : nullptr;
    if (!anchor) continue;
    // The height works out as -0.5 * 1.2 = -0.6, so a change of scale moves the anchor with it.
    // The depth stays the board builder's own.
    anchor->SetLocalPosition({0, CONTENT_ANCHOR_Y * BOARD_CONTENT_SCALE, MergeBoardBuilder::CELL_ANCHOR.z});
    anchor->SetLocalScale(Vector3::One() * BOARD_CONTENT_SCALE);
  }
  // Depths are counted from the hub: with the hub at z 0 the board lies at -0.8, this plane at
  // -0.5 and the wheel at 0.
  if (board.ground) board.ground->SetPosition({0, 0, hub.z + GROUND_Z});
  // Only the depth is replaced; x and y stay as they were. With the hub at z 0 the anchor goes to
  // -18, on the board's side of the wheel.
  if (GameObject* anchor = scene.Find("CameraAnchor")) {
    Vector3 at = anchor->GetTransform().Position();
    anchor->GetTransform().SetPosition({at.x, at.y, hub.z - LOBBY_CAMERA_DISTANCE});
  }
  // The board and its controller go while the level is played and its results show,
  // so a level neither shows the board nor takes touches for it (the controller saves
  // the board as it goes).
  GameObject* lobbyWorld = scene.CreateGameObject(LOBBY_WORLD);
  if (board.root) board.root->GetTransform().SetParent(&lobbyWorld->GetTransform(), true);
  if (board.controller) board.controller->GetTransform().SetParent(&lobbyWorld->GetTransform(), true);
}

void MainSceneBuilder::BuildScreens(Scene& scene) {
  GameContext& context = GameContext::Of(Engine::Current());
  GameObject* canvasObject = scene.CreateGameObject("Canvas");
  // The screens keep to the safe frame; the fader covers the whole screen.
  canvasObject->AddComponent<UICanvas>()->fitsSafeFrame = true;
  Transform& canvas = canvasObject->GetTransform();
  // Made before the screens because the results screen takes the fader.
  SceneFaderUI* fader = AddFader(scene, context.Get<SceneChanger>());
  DigLevelController* level = scene.FindComponent<DigLevelController>();
  MergeController* board = scene.FindComponent<MergeController>(true);

  // The lobby comes before the other screens because its parts are needed below: the dialogs'
  // parent, the alarm marks and the daily tasks button. The board passed in may be null.
  LobbyScreenBuilder::Parts lobby = LobbyScreenBuilder::Build(canvas, context, board);
  if (board) BoardJuiceBuilder::Build(*board, lobby.lobby->GetTransform());
  // The view sits on an object outside LobbyWorld, so switching that world off does not switch off
  // the view as well.
  auto* worldView = scene.CreateGameObject("LobbyWorldView")->AddComponent<LobbyWorldView>();
  worldView->world = scene.Find(LOBBY_WORLD);
  worldView->messages = &context.Get<ScreenNavigator>();
  if (board) {
    board->lobbyUI = &lobby.lobby->GetTransform();
    // The picker is built among the lobby's dialogs and tied to the board's gift box event, so it
    // exists only when there is a board.
    GiftBoxPicker* picker = ProgressionScreens::BuildGiftBoxPicker(*lobby.dialogs, context, board->onGiftBoxOpen);
    lobby.lobby->giftboxDialog = &picker->GetGameObject();
  }

  // Every screen the controller is to manage must be added here; one that is built but not pushed
  // stays unknown to it.
  std::vector<Ref<SingleScreen>> screens{Ref<SingleScreen>(lobby.lobby)};
  if (level) {
    // The HUD comes first because the pause is built onto it and the level.
    DigLevelHud* hud = LevelSceneBuilder::BuildHud(canvas, context, *level, LevelOptions());
    LevelPauseBuilder::Build(context, *level, *hud);
    screens.push_back(hud);
    screens.push_back(ProgressionScreens::BuildLevelCompleted(canvas, context, level, fader));
  }
  PlayerUpgradesUI* upgrades = PlayerUpgradesScreen::Build(canvas, context);
  // The mark was made with the lobby, but the upgrades screen is given it to work with; the skins
  // screen gets its mark the same way.
  upgrades->alarmMark = lobby.upgradesMark;
  lobby.lobby->playerUpgradesUI = upgrades;
  screens.push_back(upgrades);
  UnitSkinsUI* skins = UnitSkinsScreen::Build(canvas, context, scene.FindComponent<LevelPainterMono>());
  skins->alarmMark = lobby.skinsMark;
  lobby.lobby->unitSkinsUI = skins;
  screens.push_back(skins);
  IapShop* shop = ShopScreen::Build(canvas, context);
  lobby.lobby->shopScreen = shop;
  screens.push_back(shop);
  DailyTasksUI* tasks = DailyTasksScreen::Build(canvas, context);
  // Runs after Build, which connects the TaskManager this mark watches and loads its tasks.
  if (lobby.dailyTasksButton) DailyTasksScreen::BuildMark(lobby.dailyTasksButton->GetTransform(), context);
  lobby.lobby->dailyTasksUI = tasks;
  screens.push_back(tasks);
  SettingsUI* settingsScreen = SettingsScreen::Build(canvas, context, scene.FindComponent<TargetFrameRate>());
  screens.push_back(settingsScreen);
  screens.push_back(FortuneWheelScreen::Build(canvas, context));
  // The lobby knows this screen by feature key and screen type, unlike the upgrades, skins, shop
  // and tasks screens, which it holds directly.
  lobby.lobby->featureScreens.emplace(LobbyUI::FORTUNE_WHEEL_FEATURE, ScreenType::LuckyWheelMinigame);
  if (GameObject* wheelButton = scene.Find(LobbyUI::FORTUNE_WHEEL_BUTTON))
    FortuneWheelScreen::BuildButtonMark(*wheelButton, context);
  // Created once the list is complete, with the lobby as the screen to fall back on.
  auto* controller = scene.CreateGameObject("ScreensController")->AddComponent<ModalScreensController>();
  controller->messagesManager = &context.Get<ScreenNavigator>();
  controller->screens = screens;
  controller->defaultScreen = ScreenType::Lobby;

  scene.CreateGameObject("SceneFaderStart")->AddComponent<FadeInOnStart>()->fader = fader;
}

}  // namespace ow::game
