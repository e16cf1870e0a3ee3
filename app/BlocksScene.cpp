/*
 * Builds one scene that shows the digging art in bands from top to bottom before an orthographic
 * camera. Build takes the catalogues from the context of the current engine and fills the empty
 * ones first, since everything after that reads them. Each band then walks its catalogue and turns
 * the index into a position. Place makes the object for every piece, and Sprite2D uses it for the
 * flat pictures. The positions are fixed world coordinates, so a band that grows can run into the
 * one below it.
 */
#include "app/BlocksScene.h"

#include <string>

#include "app/Spinner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"
#include "game/art/BlockArt.h"
#include "game/art/CrackArt.h"
#include "game/art/FaceSkinArt.h"
#include "game/art/LevelThemes.h"
#include "game/art/PickaxeArt.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/context/GameContext.h"

namespace ow::app {

namespace {

GameObject* Place(Scene& scene, const std::string& name, Vector3 at, Vector3 euler = {}) {
  GameObject* object = scene.CreateGameObject(name);
  object->GetTransform().SetPosition(at);
  object->GetTransform().SetEulerAngles(euler);
  return object;
}

void Sprite2D(Scene& scene, const std::string& name, Vector3 at, std::shared_ptr<Texture> texture, float worldSize,
              Color color = Color::White()) {
  auto* renderer = Place(scene, name, at)->AddComponent<SpriteRenderer>();
  // Pixels per unit that make the texture worldSize units wide: 64 pixels at 1.5 units give about
  // 42.7. The width has to be read before the next line moves the texture away.
  float ppu = static_cast<float>(texture->Width()) / worldSize;
  renderer->sprite = Sprite::Create(std::move(texture), ppu, name);
  renderer->color = color;
}

}  // namespace

void BlocksScene::Register() { SceneManager::Register(NAME, Build); }

void BlocksScene::Build(Scene& scene) {
  RenderSettings::Reset();
  game::GameContext& context = game::GameContext::Of(Engine::Current());
  auto& blocks = context.Get<game::DiggerBlocksDB>();
  // Only an empty catalogue is loaded, so one that is already filled is used as it stands when the
  // scene is built again.
  if (blocks.data.empty()) blocks.Load();
  auto& pickaxes = context.Get<game::PickaxesDB>();
  if (pickaxes.data.empty()) pickaxes.Load();
  auto& skins = context.Get<game::SkinsCollection>();
  if (skins.GetAllSkins().empty()) skins.Load();
  auto& painter = context.Get<game::LevelPainter>();
  if (painter.skins.empty()) painter.Load();
  const game::LevelSkin theme = painter.GetSkinById(1);

  GameObject* cameraObject = Place(scene, "Main Camera", {0, 0, -20});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 8.2f;
  camera->backgroundColor = theme.skyBottom;
  Place(scene, "Sky", {})->AddComponent<SkyGradient>()->SetGradient(theme.skyTop, theme.skyBottom);

  constexpr int COLUMNS = 6;
  constexpr float STEP = 1.4f;
  for (size_t i = 0; i < blocks.data.size(); ++i) {
    const game::BlockData& data = blocks.data[i];
    // Rows fill from the left and are centred on x = 0. Index 8 is column 2, row 1, at x = (2 -
    // 2.5) * 1.4 = -0.7 and y = 6.6 - 1.4 = 5.2. With 26 blocks the fifth and last row lies at y =
    // 1.0; a sixth would lie at -0.4, close to the pickaxes that start at -1.4.
    int column = static_cast<int>(i) % COLUMNS, row = static_cast<int>(i) / COLUMNS;
    Vector3 at{(static_cast<float>(column) - (COLUMNS - 1) * 0.5f) * STEP, 6.6f - static_cast<float>(row) * STEP, 0};
    game::BlockLook look = game::BlockArt::Make(data);
    auto* renderer = Place(scene, data.name, at, {-14, 22, 0})->AddComponent<MeshRenderer>();
    renderer->mesh = look.mesh;
    renderer->SetSharedMaterial(look.material);
  }

  constexpr int PICKS_PER_ROW = 8;
  for (size_t i = 0; i < pickaxes.data.size(); ++i) {
    const game::PickaxeData& data = pickaxes.data[i];
    int column = static_cast<int>(i) % PICKS_PER_ROW, row = static_cast<int>(i) / PICKS_PER_ROW;
    Vector3 at{(static_cast<float>(column) - (PICKS_PER_ROW - 1) * 0.5f) * 1.12f,
               -1.4f - static_cast<float>(row) * 1.9f, 0};
    game::PickaxeLook look = game::PickaxeArt::Make(data);
    // A glow with zero alpha gets no halo object. The halo texture is white and fades outwards,
    // and takes its colour from look.glow. The camera stands at z = -20, so the offset of 1.5 in z
    // puts the halo behind the pickaxe.
    if (look.glow.a > 0)
      Sprite2D(scene, data.name + " Glow", at + Vector3{0, 0.75f, 1.5f},
               Textures::RadialGradient(64, Color::White(), Color::White().WithAlpha(0)), 1.5f, look.glow);
    GameObject* pick = Place(scene, data.name, at, {0, 0, 0});
    pick->GetTransform().SetLocalScale({0.95f, 0.95f, 0.95f});
    auto* renderer = pick->AddComponent<MeshRenderer>();
    renderer->mesh = look.mesh;
    renderer->SetSharedMaterial(look.material);
    pick->AddComponent<Spinner>()->degreesPerSecond = {0, 40, 0};
  }

  // The crack stages on a limestone block each.
  game::BlockData limestone = blocks.Get(7);
  // One look serves all the stages, so the blocks share its mesh and material and only the crack
  // picture differs. These blocks are not tilted like those in the grid, which keeps them in line
  // with the flat sprite placed 0.52 nearer the camera.
  game::BlockLook limestoneLook = game::BlockArt::Make(limestone);
  for (int stage = 0; stage < game::CrackArt::STAGES; ++stage) {
    Vector3 at{(static_cast<float>(stage) - (game::CrackArt::STAGES - 1) * 0.5f) * STEP, -4.9f, 0};
    auto* renderer = Place(scene, "Cracked " + std::to_string(stage), at)->AddComponent<MeshRenderer>();
    renderer->mesh = limestoneLook.mesh;
    renderer->SetSharedMaterial(limestoneLook.material);
    Sprite2D(scene, "Cracks " + std::to_string(stage), at + Vector3{0, 0, -0.52f}, game::CrackArt::Stage(stage), 1.0f);
  }

  // The face, then one swatch of each theme's ground.
  const game::UnitSkinData* skin = skins.GetSkinById(skins.GetDefaultSkinId());
  Sprite2D(scene, "Digger Face", {-3.3f, -6.9f, 0},
           game::FaceSkinArt::Make(skin ? std::string_view(skin->headTex) : "head_miner"), 2.2f);
  // Each theme takes a column 1.25 to the right of the last: five themes stand at -1.6, -0.35,
  // 0.9, 2.15 and 3.4.
  float x = -1.6f;
  for (const game::LevelSkin& each : painter.GetAllSkins()) {
    // The sky and ground centres are 0.9 apart, less than the size of either swatch, so the two
    // overlap. The sky's z of 0.1 puts it behind the ground.
    Sprite2D(scene, each.name + " Sky", {x, -6.7f, 0.1f}, Textures::LinearGradient(64, 64, each.skyTop, each.skyBottom),
             1.15f);
    Sprite2D(scene, each.name + " Ground", {x, -7.6f, 0},
             game::LevelThemes::GroundTexture(game::LevelThemes::ForTexture(each.textureName), 128), 1.1f);
    x += 1.25f;
  }
}

}  // namespace ow::app
