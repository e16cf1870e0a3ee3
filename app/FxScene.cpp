/*
 * Builds a showcase scene in one pass: three textured blocks on a small stage, then a canvas with
 * a title card, a coin counter, a board cell and a reward panel. Register ties Build to the
 * scene's name, so the scene manager runs it when that scene is loaded. Nothing is played here:
 * the last step hands the finished objects to an FxShowcase component, which fires the effects on
 * its own timer. The order of creation matters, since that component needs the other objects to
 * exist, and the coin layer must follow its siblings in the canvas.
 */
#include "app/FxScene.h"

#include "app/FxShowcase.h"
#include "app/ShowcaseKit.h"
#include "app/Spinner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Textures.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/feedback/CoinsEffect.h"
#include "game/feedback/FxManager.h"
#include "game/feedback/FxTemplates.h"
#include "game/localization/LocalizationKeys.h"
#include "game/localization/Localize.h"
#include "game/ui/NotificationAnimation.h"

namespace ow::app {

namespace {

// Puts a picture on a panel and returns it for further changes, which the reward needs for its
// gradient. Raycasts are turned off because these pictures are decoration and should not catch the
// pointer.
Image* Fill(RectTransform* rect, std::shared_ptr<Texture> sprite, Color color) {
  auto* image = rect->GetGameObject().AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

// The light colour goes to the material and the dark one into the noise texture, which runs from
// dark to white. Where the texture is white the block shows its main colour, elsewhere a darker
// shade.
MeshRenderer* Block(Scene& scene, const char* name, Vector3 at, Color color, Color dark) {
  GameObject* block = scene.CreateGameObject(name);
  block->GetTransform().SetPosition(at);
  block->GetTransform().SetEulerAngles({-8, 18, 0});
  auto* renderer = block->AddComponent<MeshRenderer>();
  renderer->mesh = Mesh::BeveledBox({1.0f, 1.0f, 1.0f}, 0.12f);
  Material& material = renderer->GetMaterial();
  material.SetMainColor(color);
  // The noise seed comes from the block's x, so the blocks get different patterns that stay the
  // same from run to run: -1.25 gives 7, 0 gives 20 and 1.25 gives 32. Keep x at -2 or above, as a
  // float of -1 or less has no defined cast to an unsigned number.
  material.SetMainTexture(
      Textures::ValueNoise(64, 64, 8, static_cast<std::uint32_t>(at.x * 10 + 20), dark, Color::White()));
  return renderer;
}

}  // namespace

void FxScene::Register() { SceneManager::Register(NAME, Build); }

void FxScene::Build(Scene& scene) {
  ShowcaseKit::BuildStage(
      scene, {.camera = {0, 2.2f, -9.0f}, .cameraPitch = 12, .ground = {0, -0.6f, 0.4f}, .groundRadius = 3.4f});

  // FxShowcase tells the blocks apart by their place in this list, so changing the order changes
  // which one is hit and which one pays double.
  std::vector<Ref<MeshRenderer>> blocks = {
      Block(scene, "Ruby Block", {-1.25f, 0.05f, 0}, Color::FromHex(0xFF5A6EFF), Color::FromHex(0x9A1730FF)),
      Block(scene, "Emerald Block", {0, 0.05f, 0}, Color::FromHex(0x4FE08AFF), Color::FromHex(0x11703AFF)),
      Block(scene, "Sapphire Block", {1.25f, 0.05f, 0}, Color::FromHex(0x5BA8FFFF), Color::FromHex(0x1B3F9AFF)),
  };

  GameObject* managerObject = scene.CreateGameObject("FxManager");
  auto* manager = managerObject->AddComponent<game::FxManager>();

  GameObject* canvasObject = scene.CreateGameObject("Canvas");
  canvasObject->AddComponent<UICanvas>();
  Transform* root = &canvasObject->GetTransform();
  // The manager is made before the canvas, so it gets the canvas root here, once there is one.
  manager->SetGameUITransform(root);

  // The pairs after the parent are anchor, offset and size. An anchor of {0.5, 1} is the middle of
  // the top edge and y grows upwards, so -230 moves the card down from the top.
  RectTransform* card = ShowcaseKit::Panel("Title Card", root, {0.5f, 1}, {0, -230}, {520, 120});
  Fill(card, Textures::RoundedRect(520, 120, 48, Color::White()), Color(0.08f, 0.12f, 0.25f, 0.55f));
  Text* title = ShowcaseKit::Label(ShowcaseKit::Panel("Title", &card->GetTransform(), {0.5f, 0.5f}, {0, 0}, {480, 90}),
                                   "", 60, Color::FromHex(0xFFE08AFF));
  // The label starts with no text; the Localize component supplies it from the key, in the
  // language of the run.
  title->GetGameObject().AddComponent<game::Localize>()->key = game::LocalizationKeys::FX_SHOWCASE;

  // The coin counter the fly-out aims at.
  RectTransform* counter = ShowcaseKit::Panel("Coin Counter", root, {1, 1}, {-170, -80}, {280, 84});
  // A radius of 42 is half the height of 84, which makes both ends full half circles.
  Fill(counter, Textures::RoundedRect(280, 84, 42, Color::White(), 4, Color::FromHex(0x0B1530AA)),
       Color(0.08f, 0.12f, 0.25f, 0.7f));
  RectTransform* counterCoin = ShowcaseKit::Panel("Coin", &counter->GetTransform(), {0, 0.5f}, {44, 0}, {72, 72});
  Fill(counterCoin, SpriteAtlas::MakeCoin(96), Color::White());
  ShowcaseKit::Label(ShowcaseKit::Panel("Amount", &counter->GetTransform(), {0.5f, 0.5f}, {30, 0}, {180, 70}), "1250",
                     48, Color::White());

  // A board cell for the lucky merge.
  RectTransform* cell = ShowcaseKit::Panel("Board Cell", root, {0.5f, 0}, {0, 420}, {170, 170});
  Fill(cell, Textures::RoundedRect(170, 170, 34, Color::White(), 6, Color::FromHex(0x5B3A12FF)),
       Color::FromHex(0xF4D9A6FF));
  RectTransform* gem = ShowcaseKit::Panel("Gem", &cell->GetTransform(), {0.5f, 0.5f}, {0, 0}, {96, 96});
  // Colours are written as RRGGBBAA. The second one ends in 00, so the gem fades out instead of
  // showing a square edge.
  Fill(gem, Textures::RadialGradient(96, Color::FromHex(0xFFFFFFFF), Color::FromHex(0x7A4DFF00)),
       Color::FromHex(0xB88CFFFF));

  // The reward the coins fly out of, with a badge calling for a tap.
  RectTransform* reward = ShowcaseKit::Panel("Reward", root, {0.5f, 0}, {0, 190}, {420, 120});
  auto* rewardImage =
      Fill(reward, Textures::RoundedRect(420, 120, 56, Color::White(), 6, Color::FromHex(0x8A4B08FF)), Color::White());
  // Fill left the picture white, so the gradient's colours come out as given here.
  rewardImage->SetVerticalGradient(Color::FromHex(0xF08C1EFF), Color::FromHex(0xFFC857FF));
  Fill(ShowcaseKit::Panel("Coin", &reward->GetTransform(), {0.5f, 0.5f}, {-60, 0}, {80, 80}), SpriteAtlas::MakeCoin(96),
       Color::White());
  ShowcaseKit::Label(ShowcaseKit::Panel("Amount", &reward->GetTransform(), {0.5f, 0.5f}, {40, 0}, {160, 90}), "x10", 56,
                     Color::FromHex(0x3A1E00FF));
  RectTransform* badge = ShowcaseKit::Panel("Badge", &reward->GetTransform(), {1, 1}, {-18, -12}, {56, 56});
  Fill(badge, Textures::Circle(56, Color::White()), Color::FromHex(0xFF3B4EFF));
  ShowcaseKit::Label(ShowcaseKit::Panel("Mark", &badge->GetTransform(), {0.5f, 0.5f}, {0, 2}, {56, 56}), "!", 40,
                     Color::White());
  badge->GetGameObject().AddComponent<game::NotificationAnimation>();

  // Last in the canvas, so the flying coins pass over everything else.
  RectTransform* coinsRect = RectTransform::Create("Coins Effect", root);
  // The effect covers the whole canvas, because its coins travel from the reward near the bottom
  // to the counter in the top right corner.
  coinsRect->Stretch();
  auto* coins = coinsRect->GetGameObject().AddComponent<game::CoinsEffect>();
  coins->coinTemplate = game::FxTemplates::Coin(64);

  auto* showcase = scene.CreateGameObject("Showcase")->AddComponent<FxShowcase>();
  showcase->effects = manager;
  showcase->coins = coins;
  // The list is moved, so the local one must not be used after this.
  showcase->blocks = std::move(blocks);
  showcase->luckyCell = &cell->GetGameObject();
  showcase->reward = &reward->GetGameObject();
  // The target is the coin picture inside the counter, not the counter panel, so the coins land on
  // the icon.
  showcase->counter = &counterCoin->GetGameObject();
}

}  // namespace ow::app
