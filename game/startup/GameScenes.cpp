#include "game/startup/GameScenes.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Textures.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/arenascene/ArenaSceneBuilder.h"
#include "game/art/FaceSkinArt.h"
#include "game/art/LogoArt.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/context/DataAssets.h"
#include "game/context/GameContext.h"
#include "game/core/events/SingletonUpdater.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/SoundManagerLoader.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsManagerMono.h"
#include "game/settings/TargetFrameRate.h"
#include "game/startup/ApplicationLoader.h"
#include "game/startup/MainSceneBuilder.h"
#include "game/startup/SceneChanger.h"
#include "game/startup/WindowFocusChecker.h"
#include "game/uikit/UIKit.h"

namespace ow::game {
namespace {

constexpr Color BACKGROUND = Color::FromHex(0x2B1D14FF);
constexpr Color BACKGROUND_TOP = Color::FromHex(0x7A4A26FF);
constexpr Color BAR_FRAME = Color::FromHex(0x160E09FF);
constexpr Color BAR_FILL = Color::FromHex(0xF2B233FF);
constexpr float BAR_WIDTH = 560;
constexpr float BAR_HEIGHT = 36;
constexpr float LOGO_SIZE = 520;

// Every scene watches focus and quit, so the profile is saved whichever one is open,
// and makes sure the sound manager exists (the first one made is kept across loads).
void AddAlwaysPresent(Scene& scene) {
  GameContext& context = GameContext::Of(Engine::Current());
  GameObject* app = scene.CreateGameObject("Application");
  app->AddComponent<WindowFocusChecker>()->playerData = &context.Get<PlayerData>();
  app->AddComponent<TargetFrameRate>();
  app->AddComponent<SoundManagerLoader>();
}

// The launch scene's canvas covers the screen; Main's leaves the level in view.
Transform& AddCanvas(Scene& scene, bool background = true) {
  GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<UICanvas>();
  if (background) {
    // Warm lamplight at the top fading into the dark of the mine.
    Image* fill = UIKit::Fill("Background", canvas->GetTransform(), Color::White());
    fill->sprite = Textures::LinearGradient(4, 256, BACKGROUND_TOP, BACKGROUND);
  }
  return canvas->GetTransform();
}

Text* AddLabel(Transform& parent, const char* name, std::string text, float fontSize) {
  RectTransform* rect = RectTransform::Create(name, &parent);
  auto* label = rect->GetGameObject().AddComponent<Text>();
  label->SetText(std::move(text));
  label->fontSize = fontSize;
  label->color = UIKit::CREAM;
  label->alignment = TextAnchor::MiddleCenter;
  return label;
}

// The logo: the wheel's emblem with the digger's face in its hub, and the name on a
// ribbon across its foot, all drawn in code.
void BuildLogo(Transform& canvas) {
  RectTransform* logo = RectTransform::Create("Logo", &canvas);
  logo->SetAnchors({0.5f, 0.62f}, {0.5f, 0.62f});
  logo->SetSizeDelta({LOGO_SIZE, LOGO_SIZE});
  Transform& l = logo->GetTransform();
  UIKit::Picture("Emblem", l, {0.5f, 0.5f}, {0, 40}, {LOGO_SIZE, LOGO_SIZE}, LogoArt::Emblem());
  const float face = LOGO_SIZE * LogoArt::HUB * 1.25f;
  UIKit::Picture("Face", l, {0.5f, 0.5f}, {0, 40 + face * 0.04f}, {face, face}, FaceSkinArt::Make("head_miner_glad"));
  Image* ribbon =
      UIKit::Panel("Ribbon", l, {0.5f, 0}, {0, 10}, {520, 130}, UIKit::ORANGE_TOP, UIKit::ORANGE_BOTTOM, 60, 7);
  Transform& r = ribbon->GetGameObject().GetTransform();
  // A drop shadow under the name, then the name.
  Text* shadow = UIKit::Label("Shadow", r, "", 84, UIKit::INK.WithAlpha(0.6f), TextAnchor::MiddleCenter);
  shadow->GetRectTransform()->SetAnchoredPosition({4, -5});
  Text* title = UIKit::Label("Title", r, "", 84, UIKit::CREAM, TextAnchor::MiddleCenter);
  for (Text* t : {shadow, title}) t->SetText("Orewheel");
}

// The loading bar fills from its left edge: the fill is pinned there and only its width
// changes.
void BuildLaunch(Scene& scene) {
  AddAlwaysPresent(scene);
  GameContext& context = GameContext::Of(Engine::Current());
  Transform& canvas = AddCanvas(scene);

  BuildLogo(canvas);

  RectTransform* bar = RectTransform::Create("LoadingBar", &canvas);
  bar->SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
  bar->SetSizeDelta({BAR_WIDTH, BAR_HEIGHT});
  bar->GetGameObject().AddComponent<Image>()->color = BAR_FRAME;

  RectTransform* fill = RectTransform::Create("Fill", &bar->GetTransform());
  fill->SetAnchors({0, 0}, {0, 1});
  fill->SetPivot({0, 0.5f});
  fill->SetAnchoredPosition({0, 0});
  fill->SetSizeDelta({BAR_WIDTH, 0});
  fill->GetGameObject().AddComponent<Image>()->color = BAR_FILL;

  Text* percent = AddLabel(bar->GetTransform(), "Percent", "0%", 32);
  RectTransform* percentRect = percent->GetRectTransform();
  percentRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  percentRect->SetPivot({0.5f, 0});
  percentRect->SetAnchoredPosition({0, 12});
  percentRect->SetSizeDelta({200, 48});

  GameObject* loaderObject = scene.CreateGameObject("ApplicationLoader");
  auto* loader = loaderObject->AddComponent<ApplicationLoader>();
  loader->context = &context;
  loader->playerData = &context.Get<PlayerData>();
  loader->pickaxesDB = &context.Get<PickaxesDB>();
  loader->sceneChanger = &context.Get<SceneChanger>();
  loader->fillImage = fill;
  loader->fillValue = percent;
}

}  // namespace

void RegisterGameScenes() {
  const SceneChanger& names = DataAssets::Get<SceneChanger>();
  SceneManager::Register(names.sceneAppLaunch, BuildLaunch);
  // Built over several frames behind the loading bar: the level's world with the merge
  // board, then the lobby with the level's screens.
  SceneManager::Register(names.sceneLobby,
                         std::vector<SceneManager::BuildStep>{
                             AddAlwaysPresent,
                             MainSceneBuilder::BuildWorld,
                             MainSceneBuilder::BuildScreens,
                             [](Scene& scene) {
                               scene.CreateGameObject("SingletonUpdater")->AddComponent<SingletonUpdater>();
                               // Runs the rewarded-video lock down and lets the ad network answer.
                               scene.CreateGameObject("AdsManager")->AddComponent<AdsManagerMono>()->adsManager =
                                   &GameContext::Of(Engine::Current()).Get<AdsManager>();
                             },
                         });
  SceneManager::Register(ArenaSceneBuilder::SCENE_NAME,
                         std::vector<SceneManager::BuildStep>{AddAlwaysPresent, ArenaSceneBuilder::Build});
}

}  // namespace ow::game
