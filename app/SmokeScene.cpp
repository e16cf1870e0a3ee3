/*
 * Builds a small demo scene entirely in code. Register hands Build to the SceneManager under NAME,
 * and Build then fills the scene it is given: first the stage, then the cube, sparkles, orbiting
 * spark and coin, and last the interface through BuildInterface. Nothing here runs per frame; the
 * movement comes from the components left on the objects, such as the Spinner on the cube, the
 * orbit pivot and the coin.
 */
#include "app/SmokeScene.h"

#include "app/ClickCounter.h"
#include "app/ShowcaseKit.h"
#include "app/Spinner.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/Localize.h"

namespace ow::app {

namespace {

// Each panel is placed from an anchor point of its parent, with y pointing up: the card hangs 150
// below the top edge of the canvas, while the title inside it sits 30 above the card's own centre.
void BuildInterface(Scene& scene) {
  GameObject* canvasObject = scene.CreateGameObject("Canvas");
  canvasObject->AddComponent<UICanvas>();
  Transform* root = &canvasObject->GetTransform();

  // A title card near the top: a line of text with an Arabic word and the coin sprite.
  RectTransform* card = ShowcaseKit::Panel("Title Card", root, {0.5f, 1}, {0, -150}, {640, 170});
  auto* cardImage = card->GetGameObject().AddComponent<Image>();
  // Painted at the panel's own size and in white, which leaves the dark blue and the 55% opacity
  // to the image colour.
  cardImage->sprite = Textures::RoundedRect(640, 170, 48, Color::White());
  cardImage->color = Color(0.08f, 0.12f, 0.25f, 0.55f);
  cardImage->raycastTarget = false;
  ShowcaseKit::Label(ShowcaseKit::Panel("Title", &card->GetTransform(), {0.5f, 0.5f}, {0, 30}, {600, 70}), "OREWHEEL",
                     64, Color::FromHex(0xFFE08AFF));
  Text* gold = ShowcaseKit::Label(
      ShowcaseKit::Panel("Subtitle", &card->GetTransform(), {0.5f, 0.5f}, {0, -40}, {600, 56}), "", 40, Color::White());
  game::LocalizationManager::UpdateArabic(gold);
  // 1250 goes into the localized pattern here, so this text is put together while building; the
  // greeting below is given a key instead.
  gold->SetText(Format(game::LocalizationManager::GetText(game::LocalizationKeys::SMOKE_GOLD), 1250));

  // A localized line under the card: it follows the language like every screen's labels.
  // Narrow enough to stay on screen when Hindi and Arabic enlarge it; long texts wrap.
  Text* greeting = ShowcaseKit::Label(ShowcaseKit::Panel("Greeting", root, {0.5f, 1}, {0, -310}, {560, 110}), "", 40,
                                      Color::White());
  // Label makes unwrapped text, so wrapping has to be turned on after the call.
  greeting->wrap = true;
  greeting->GetGameObject().AddComponent<game::Localize>()->key = game::LocalizationKeys::SMOKE_GREETING;

  // A button that counts its clicks.
  RectTransform* button = ShowcaseKit::Panel("Button", root, {0.5f, 0}, {0, 190}, {420, 120});
  auto* buttonImage = button->GetGameObject().AddComponent<Image>();
  buttonImage->sprite = Textures::RoundedRect(420, 120, 56, Color::White(), 6, Color::FromHex(0x8A4B08FF));
  buttonImage->SetVerticalGradient(Color::FromHex(0xF08C1EFF), Color::FromHex(0xFFC857FF));
  button->GetGameObject().AddComponent<Button>();
  auto* counter = button->GetGameObject().AddComponent<ClickCounter>();
  RectTransform* caption = ShowcaseKit::Panel("Caption", &button->GetTransform(), {0.5f, 0.5f}, {0, 0}, {400, 100});
  // The caption is a child of the button and is made after the counter, so the counter gets its
  // label last.
  counter->label = ShowcaseKit::Label(caption, "Clicks: 0", 48, Color::FromHex(0x3A1E00FF));
}

}  // namespace

void SmokeScene::Register() { SceneManager::Register(NAME, Build); }

void SmokeScene::Build(Scene& scene) {
  // Looking down 14 degrees from a height of 2.6, the view drops about 2.24 over the 9 units to
  // the origin and passes at about 0.36, close to the cube's centre at 0.3.
  ShowcaseKit::BuildStage(
      scene, {.camera = {0, 2.6f, -9.0f}, .cameraPitch = 14, .ground = {0, -0.5f, 0}, .groundRadius = 3.2f});

  GameObject* cube = scene.CreateGameObject("Cube");
  // Half of the 1.6 side is 0.8, so the cube's underside lies at -0.5, level with the ground.
  // Change the size, this height or the ground together.
  cube->GetTransform().SetPosition({0, 0.3f, 0});
  cube->GetTransform().SetEulerAngles({0, 10, 0});
  auto* cubeRenderer = cube->AddComponent<MeshRenderer>();
  cubeRenderer->mesh = Mesh::BeveledBox({1.6f, 1.6f, 1.6f}, 0.16f);
  Material& ore = cubeRenderer->GetMaterial();
  ore.SetMainColor(Color::FromHex(0xFFC14DFF));
  ore.SetMainTexture(Textures::ValueNoise(64, 64, 8, 3, Color::FromHex(0xB07A2AFF), Color::White()));
  cube->AddComponent<Spinner>()->degreesPerSecond = {0, 60, 0};

  GameObject* sparkles = scene.CreateGameObject("Sparkles");
  sparkles->GetTransform().SetPosition({0, 0.3f, 0});
  auto* particles = sparkles->AddComponent<ParticleSystem>();
  particles->loop = true;
  particles->duration = 1;
  particles->burstCount = 12;
  particles->rateOverTime = 14;
  particles->shapeRadius = 1.6f;
  particles->startSpeed = {0.4f, 1.2f};
  particles->startSize = {0.12f, 0.28f};
  // At 14 a second, lives of 0.8 to 1.6 s keep roughly 11 to 22 sparkles alive, besides those of
  // the burst.
  particles->startLifetime = {0.8f, 1.6f};
  // Negative, so the sparkles drift gently upwards instead of falling.
  particles->gravityModifier = -0.05f;
  particles->sizeOverLifetimeEnd = 0.2f;
  particles->colorOverLifetimeStart = Color::FromHex(0xFFF4C2FF);
  // The last byte is the alpha: at 00 a sparkle has faded out by the end of its life rather than
  // vanishing at once.
  particles->colorOverLifetimeEnd = Color::FromHex(0xFFB34700);
  particles->sortingOrder = 1;

  // A spark circling the cube, drawing a ribbon behind it.
  GameObject* orbit = scene.CreateGameObject("Orbit");
  orbit->GetTransform().SetPosition({0, 0.3f, 0});
  // The tilt is on the pivot, and Spinner turns it about its own axes, so the spark's circle stays
  // tilted.
  orbit->GetTransform().SetEulerAngles({-18, 0, 0});
  orbit->AddComponent<Spinner>()->degreesPerSecond = {0, -150, 0};
  GameObject* spark = scene.CreateGameObject("Spark", &orbit->GetTransform());
  // The offset from the pivot is the circle's radius. It clears the cube, whose upright edges are
  // at most about 1.13 from the axis.
  spark->GetTransform().SetLocalPosition({1.75f, 0, 0});
  auto* sparkSprite = spark->AddComponent<SpriteRenderer>();
  sparkSprite->sprite = Sprite::Create(Textures::RadialGradient(64, Color::White(), Color::White().WithAlpha(0)), 90);
  sparkSprite->color = Color::FromHex(0xFFE28AFF);
  auto* trail = spark->AddComponent<TrailRenderer>();
  // At 150 degrees a second, 0.45 s of trail covers about 67 degrees of the circle.
  trail->time = 0.45f;
  trail->startWidth = 0.3f;
  trail->startColor = Color::FromHex(0xFFD36BFF);
  trail->endColor = Color::FromHex(0xFF6A1A00);

  GameObject* coin = scene.CreateGameObject("Coin");
  coin->GetTransform().SetPosition({1.3f, 1.9f, -0.6f});
  auto* coinRenderer = coin->AddComponent<SpriteRenderer>();
  coinRenderer->sprite = Sprite::Create(SpriteAtlas::MakeCoin(96), 120, "coin");
  coin->AddComponent<Spinner>()->degreesPerSecond = {0, 120, 0};

  BuildInterface(scene);
}

}  // namespace ow::app
