/*
 * Builds the launch scene and the main scene in code and registers both under the names
 * SceneChanger loads them by. The launch scene is one build function, which hands its bar and
 * label to ApplicationLoader. The main scene is a list of steps whose order matters: the frame
 * rate component and the level must be in the scene before the screens step looks them up. That
 * step passes the level to the HUD and the results, gives the results the fader as well, and
 * gathers the screens for one controller.
 */
#include "game/core/startup/GameScenes.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/core/assets/DataAssets.h"
#include "game/core/events/SingletonUpdater.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/startup/ApplicationLoader.h"
#include "game/core/startup/SceneChanger.h"
#include "game/core/startup/SettingsScreen.h"
#include "game/core/startup/TargetFrameRate.h"
#include "game/core/startup/WindowFocusChecker.h"
#include "game/digging/PickaxesDB.h"
#include "game/digging/level/DMGameController.h"
#include "game/digging/level/DeathMatchUI.h"
#include "game/digging/level/LevelSceneBuilder.h"
#include "game/feedback/SoundManagerLoader.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/DeathMatchCompletedUI.h"
#include "game/progression/ProgressionScreens.h"
#include "game/services/AdsManagerMono.h"
#include "game/ui/GameMessagesManager.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/SceneFaderUI.h"
#include "game/ui/SettingsUI.h"
#include "game/ui/SingleScreen.h"
#include "game/ui/SmoothValueLabel.h"
#include "game/ui/UIKit.h"

namespace ow::game {
namespace {

constexpr Color BACKGROUND = Color::FromHex(0x2B1D14FF);
constexpr Color BAR_FRAME = Color::FromHex(0x160E09FF);
constexpr Color BAR_FILL = Color::FromHex(0xF2B233FF);
constexpr Color LABEL = Color::FromHex(0xFFF4DDFF);
constexpr float BAR_WIDTH = 560;
constexpr float BAR_HEIGHT = 36;
constexpr Color FADE_COLOR = Color::FromHex(0x140C08FF);
// The fader has its own canvas with this order so that it can cover the screens, whose canvas
// keeps the default order.
constexpr int FADER_SORTING_ORDER = 50;
constexpr float COIN_COUNT_SECONDS = 0.6f;

// Every scene watches focus and quit, so the profile is saved whichever one is open,
// and makes sure the sound manager exists (the first one made is kept across loads).
void AddAlwaysPresent(Scene& scene) {
  GameObject* app = scene.CreateGameObject("Application");
  app->AddComponent<WindowFocusChecker>()->playerData = &DataAssets::Get<PlayerData>();
  // The settings screen of Main is given this component through a scene lookup, so it must exist
  // before the screens are built; without it the battery switch would show off and change nothing.
  app->AddComponent<TargetFrameRate>();
  app->AddComponent<SoundManagerLoader>();
}

// The launch scene's canvas covers the screen; Main's leaves the level in view.
Transform& AddCanvas(Scene& scene, bool background = true) {
  GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<UICanvas>();
  if (background) {
    RectTransform* back = RectTransform::Create("Background", &canvas->GetTransform());
    back->Stretch();
    back->GetGameObject().AddComponent<Image>()->color = BACKGROUND;
  }
  return canvas->GetTransform();
}

// Anchors, position and size stay at the RectTransform defaults; the caller sets them through the
// returned label.
Text* AddLabel(Transform& parent, const char* name, std::string text, float fontSize) {
  RectTransform* rect = RectTransform::Create(name, &parent);
  auto* label = rect->GetGameObject().AddComponent<Text>();
  label->SetText(std::move(text));
  label->fontSize = fontSize;
  label->color = LABEL;
  label->alignment = TextAnchor::MiddleCenter;
  return label;
}

// The loading bar fills from its left edge: the fill is pinned there and only its width
// changes.
void BuildLaunch(Scene& scene) {
  AddAlwaysPresent(scene);
  Transform& canvas = AddCanvas(scene);

  Text* title = AddLabel(canvas, "Title", "Orewheel", 72);
  // Both anchors are the same point, so the title keeps its size of 600 by 120 and sits at 60% of
  // the canvas height, whatever the screen's shape.
  title->GetRectTransform()->SetAnchors({0.5f, 0.6f}, {0.5f, 0.6f});
  title->GetRectTransform()->SetSizeDelta({600, 120});

  RectTransform* bar = RectTransform::Create("LoadingBar", &canvas);
  bar->SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
  bar->SetSizeDelta({BAR_WIDTH, BAR_HEIGHT});
  bar->GetGameObject().AddComponent<Image>()->color = BAR_FRAME;

  RectTransform* fill = RectTransform::Create("Fill", &bar->GetTransform());
  // The anchors run up the bar's left edge, so the height follows the bar and the zero height in
  // the size below means "as tall as the bar"; the width is the size's own.
  fill->SetAnchors({0, 0}, {0, 1});
  // With the pivot on the left edge a change of width moves only the right end: 560 covers the
  // whole bar and 280 its left half. A centred pivot would make the fill spread both ways.
  fill->SetPivot({0, 0.5f});
  fill->SetAnchoredPosition({0, 0});
  fill->SetSizeDelta({BAR_WIDTH, 0});
  fill->GetGameObject().AddComponent<Image>()->color = BAR_FILL;

  Text* percent = AddLabel(bar->GetTransform(), "Percent", "0%", 32);
  RectTransform* percentRect = percent->GetRectTransform();
  // Anchored to the bar's top edge with the pivot at the label's own bottom, so the label floats
  // 12 units above the bar.
  percentRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  percentRect->SetPivot({0.5f, 0});
  percentRect->SetAnchoredPosition({0, 12});
  percentRect->SetSizeDelta({200, 48});

  GameObject* loaderObject = scene.CreateGameObject("ApplicationLoader");
  auto* loader = loaderObject->AddComponent<ApplicationLoader>();
  loader->playerData = &DataAssets::Get<PlayerData>();
  loader->pickaxesDB = &DataAssets::Get<PickaxesDB>();
  loader->sceneChanger = &DataAssets::Get<SceneChanger>();
  // The loader gets the fill's RectTransform rather than its Image, since progress is drawn as
  // width.
  loader->fillImage = fill;
  loader->fillValue = percent;
}

// Until the lobby exists, "Main" shows what the profile holds, so a restart visibly
// picks up where the last run left off, and the way to the settings.
class LobbyPlaceholderScreen final : public SingleScreen {
 public:
  ScreenType GetScreenType() const override { return ScreenType::Lobby; }
};

// The text is written once, in Start, so a later change of CurrentWin shows only after the scene
// is built again.
class ProfileSummary final : public Component {
 public:
  Text* level = nullptr;
  void Start() override {
    if (!level) return;
    LocalizationManager::UpdateArabic(level);
    level->SetText(
        Format(LocalizationManager::GetText(LocalizationKeys::LEVEL_0), DataAssets::Get<PlayerData>().CurrentWin));
  }
};

// The new "Main" fades in from black, whichever way it was reached.
class FadeInOnStart final : public Component {
 public:
  // Assigned after AddComponent returns, so this relies on Start running later than the build step
  // that creates the component.
  Ref<SceneFaderUI> fader;
  void Start() override {
    if (SceneFaderUI* f = fader.Get()) f->Disappear();
  }
};

// One stretched object carries the image, the group and the fader and is the fader's root too, so
// fading or hiding it affects the whole cover.
SceneFaderUI* AddFader(Scene& scene) {
  GameObject* canvasObject = scene.CreateGameObject("FaderCanvas");
  canvasObject->AddComponent<UICanvas>()->sortingOrder = FADER_SORTING_ORDER;
  RectTransform* root = RectTransform::Create("SceneFader", &canvasObject->GetTransform());
  root->Stretch();
  root->GetGameObject().AddComponent<Image>()->color = FADE_COLOR;
  auto* fader = root->GetGameObject().AddComponent<SceneFaderUI>();
  fader->root = &root->GetGameObject();
  fader->canvasGroup = root->GetGameObject().AddComponent<CanvasGroup>();
  // Reloading means loading Main again, which repeats its build steps with the profile as it then
  // stands. The asset is looked up at the call, so the lambda captures nothing.
  fader->reloadScene = [] { DataAssets::Get<SceneChanger>().GoToLobby(); };
  return fader;
}

LevelSceneBuilder::Options LevelOptions() {
  // The lambda fills the first option by position and the rest keep their defaults. The world and
  // the HUD are both built with these options, so they agree on the platform.
  return {[] { return ApplicationLoader::IsMobile(); }};
}

// Until the lobby exists, a panel at the foot of the screen over the laid-out level:
// the title, the level, the coins, the start and the settings.
void BuildMainPlaceholder(Scene& scene) {
  Transform& canvas = AddCanvas(scene, false);
  RectTransform* lobbyRect = RectTransform::Create("LobbyScreen", &canvas);
  lobbyRect->Stretch();
  auto* lobby = lobbyRect->GetGameObject().AddComponent<LobbyPlaceholderScreen>();
  Transform& screen = lobbyRect->GetTransform();

  // The last byte of each colour is its alpha: F2 is 242 of 255, about 95%, so a little of the
  // level shows through the panel.
  Image* panel = UIKit::Panel("LobbyPanel", screen, {0.5f, 0}, {0, 210}, {680, 400}, Color::FromHex(0x4A3322F2),
                              Color::FromHex(0x2B1D14F2), 48, 5);
  Transform& body = panel->GetGameObject().GetTransform();
  Text* title = AddLabel(body, "Title", "Orewheel", 64);
  title->color = UIKit::GOLD;
  title->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
  title->GetRectTransform()->SetAnchoredPosition({0, -50});
  title->GetRectTransform()->SetSizeDelta({600, 80});
  // Left empty here; ProfileSummary fills it in.
  Text* level = AddLabel(body, "Level", "", 40);
  level->GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
  // The level and the coins share a row 122 units below the panel's top. With centred pivots the
  // level spans -290 to 10 and the coin plate 20 to 280, which leaves a gap of 10; widening either
  // one needs a shift of the other.
  level->GetRectTransform()->SetAnchoredPosition({-140, -122});
  level->GetRectTransform()->SetSizeDelta({300, 60});

  // The coin counter, which coins fly to.
  Image* plate = UIKit::Panel("CoinCounter", body, {0.5f, 1}, {150, -122}, {260, 68}, Color::FromHex(0x5C4030FF),
                              Color::FromHex(0x2E1F14FF), 36, 3);
  Text* coins = UIKit::Label("Coins", plate->GetGameObject().GetTransform(), "", 40, BAR_FILL);
  auto* counter = coins->GetGameObject().AddComponent<SmoothValueLabel>();
  counter->smoothTime = COIN_COUNT_SECONDS;
  // The sprite tag draws the coin inside the text itself, which is why the label's object also
  // serves as coinIcon below.
  counter->SetFormatString("<sprite name=\"coin_o\">{0}");
  auto* coinsUI = lobbyRect->GetGameObject().AddComponent<PlayerDataUI>();
  coinsUI->coinsLabel = counter;
  coinsUI->coinsObject = &plate->GetGameObject();
  coinsUI->coinIcon = &coins->GetGameObject();

  // Start counts an attempt and saves before the level is armed.
  UIKit::ButtonParts start = UIKit::MakeButton("StartButton", body, {0.5f, 0}, {0, 160}, {440, 110}, "lobby_start", 54,
                                               UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM, UIKit::CREAM);
  start.button->onClick.AddListener([] {
    PlayerData& profile = DataAssets::Get<PlayerData>();
    // Counting comes before saving so that the stored profile already holds this attempt if the
    // app closes during the level.
    profile.OnGameLevelStart();
    profile.SaveData();
    DataAssets::Get<GameMessagesManager>().ShowGameplay();
  });
  UIKit::ButtonParts settings =
      UIKit::MakeButton("SettingsButton", body, {0.5f, 0}, {0, 55}, {320, 78}, "settings_title", 36);
  settings.button->onClick.AddListener([] { DataAssets::Get<GameMessagesManager>().ShowSettings(); });

  auto* summary = scene.CreateGameObject("ProfileSummary")->AddComponent<ProfileSummary>();
  summary->level = level;

  // Created before the results screen, which takes it as an argument.
  SceneFaderUI* fader = AddFader(scene);
  DMGameController* game = scene.FindComponent<DMGameController>();
  std::vector<Ref<SingleScreen>> screens{lobby};
  // Without a level in the scene the HUD and the results are left out, and the lobby and the
  // settings are still built.
  if (game) {
    screens.push_back(LevelSceneBuilder::BuildHud(canvas, *game, LevelOptions()));
    screens.push_back(ProgressionScreens::BuildLevelCompleted(canvas, game, fader));
  }
  SettingsUI* settingsScreen = SettingsScreen::Build(canvas, scene.FindComponent<TargetFrameRate>());
  screens.push_back(settingsScreen);
  auto* controller = scene.CreateGameObject("ScreensController")->AddComponent<ModalScreensController>();
  // Handed over after the last push, so that the list holds each screen built above; a new screen
  // has to be pushed before this point.
  controller->screens = screens;
  // This is the type LobbyPlaceholderScreen reports, so that screen has to be in the list.
  controller->defaultScreen = ScreenType::Lobby;

  scene.CreateGameObject("SceneFaderStart")->AddComponent<FadeInOnStart>()->fader = fader;
}

}  // namespace

void RegisterGameScenes() {
  // The names come from the same asset that GoToLobby and LaunchApp read when they load a scene.
  // Changing them after this call would make those loads ask for a name that was not registered
  // here.
  const SceneChanger& names = DataAssets::Get<SceneChanger>();
  SceneManager::Register(names.sceneAppLaunch, BuildLaunch);
  // Built over several frames behind the loading bar: the level's world, then the
  // lobby with the level's screens.
  SceneManager::Register(names.sceneLobby,
                         std::vector<SceneManager::BuildStep>{
                             AddAlwaysPresent,
                             [](Scene& scene) { LevelSceneBuilder::BuildWorld(scene, LevelOptions()); },
                             BuildMainPlaceholder,
                             [](Scene& scene) {
                               scene.CreateGameObject("SingletonUpdater")->AddComponent<SingletonUpdater>();
                               // Runs the rewarded-video lock down and lets the ad network answer.
                               scene.CreateGameObject("AdsManager")->AddComponent<AdsManagerMono>();
                             },
                         });
}

}  // namespace ow::game
