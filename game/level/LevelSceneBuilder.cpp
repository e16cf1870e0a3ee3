/*
 * Assembles a digging level as game objects wired together by pointers: BuildWorld makes the
 * ground, walls, wheel, camera rig and controller, BuildHud the gameplay screen and BuildResults
 * the results screen. BuildWorld has to come first, because the other two take a controller and
 * BuildHud links itself back into it. The level's size is measured up front and places the
 * scenery, wheel and camera, while the blocks come later from the generator through the template
 * set here. Catalogues, profile and steering belong to the context and are held by pointer or
 * reference, so the context must outlive the scene.
 */
#include "game/level/LevelSceneBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/CameraShaker.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/art/ArtCanvas.h"
#include "game/art/BlockArt.h"
#include "game/art/CrackArt.h"
#include "game/art/EffectArt.h"
#include "game/art/FaceSkinArt.h"
#include "game/art/LevelThemes.h"
#include "game/art/PickaxeArt.h"
#include "game/art/TutorialHandArt.h"
#include "game/board/MergeBoard.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/DiggerLevelViewGenerator.h"
#include "game/catalogue/DiggingCatalogues.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/LevelPainterMono.h"
#include "game/catalogue/LevelText.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/catalogue/SkyGradientUI.h"
#include "game/context/GameContext.h"
#include "game/core/events/SessionTimer.h"
#include "game/core/events/TimerBehaviour.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/CracksCollection.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/DiggerWheelBuilder.h"
#include "game/digging/InputControls.h"
#include "game/digging/OreBox.h"
#include "game/digging/OreKiller.h"
#include "game/digging/PickaxeIngame.h"
#include "game/digging/WeaponVisual.h"
#include "game/feedback/FxManager.h"
#include "game/framing/DigFraming.h"
#include "game/framing/GroundMesh.h"
#include "game/framing/OffscreenPointers.h"
#include "game/framing/ViewFit.h"
#include "game/level/CameraController.h"
#include "game/level/DigLevelController.h"
#include "game/level/DigLevelHud.h"
#include "game/level/DiggerMood.h"
#include "game/level/InputReset.h"
#include "game/level/JoystickGameStarter.h"
#include "game/level/JoystickHandler.h"
#include "game/level/LevelEvents.h"
#include "game/level/LevelOverride.h"
#include "game/level/LevelProgressUI.h"
#include "game/level/LevelResultsUI.h"
#include "game/level/SmoothFollow.h"
#include "game/localization/Localize.h"
#include "game/ui/DoMoveAnimation.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/SceneFaderUI.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SmoothValueLabel.h"
#include "game/uikit/UIKit.h"

namespace ow::game {

namespace {

// The vertical angle in degrees; BuildCameraRig multiplies by VIEW_ASPECT to get from the height
// seen to the width.
constexpr float FIELD_OF_VIEW = 50;
constexpr float VIEW_ASPECT = 9.0f / 16.0f;  // the phone's portrait screen
// Limits on the width framed, in world units, after two units of margin are added to the level: 7
// columns or fewer are framed as 9 units, 14 or more as 16.
constexpr float MIN_VIEW_WIDTH = 9;
constexpr float MAX_VIEW_WIDTH = 16;
constexpr float STEER_SWIPE = 90;          // canvas units the steering hint's hand swipes each way
constexpr float GROUND_DEPTH = 0.56f;      // just behind the blocks' back faces
constexpr float GROUND_TILE = 12;          // world units one copy of the ground's texture covers
constexpr float GROUND_SIDE = 90;          // from the level's middle to the ground's sides
constexpr float GROUND_DEPTH_BELOW = 110;  // from the level's top edge to the ground's bottom
constexpr float PICKAXE_SCALE = 1.25f;
constexpr float PICKAXE_INSET = 1.0f;  // the head sits over the slot's trigger
constexpr float FACE_SIZE = 1.35f;
constexpr float HAND_SIZE = 0.62f;
constexpr Vector2 HAND_OFFSET{0.6f, -0.34f};
constexpr Color GROUND_SHADE = Color(0.62f, 0.6f, 0.58f, 1);
constexpr float COIN_COUNT_SECONDS = 0.6f;
constexpr Color HUD_PANEL_TOP = Color::FromHex(0x3B2A1ECC);
constexpr Color HUD_PANEL_BOTTOM = Color::FromHex(0x22160FCC);

// The grid's size in cells, each one world unit. It stays 0 by 0 when there is no level to
// measure, and the placing code below still gets finite positions from that.
struct LevelBox {
  int width = 0;
  int height = 0;
};

// The grid's size, read without the layout's own error lines (the controller lays it
// out, and reports a malformed file, when it starts).
LevelBox MeasureLevel(DiggerGameBalance& balance, int levelIndex) {
  // The cycled index is a position in balance.levels. A negative one means there is no level, and
  // it has to be caught before the cast to size_t would turn it into a huge index.
  int index = balance.GetCycledLevelIndex(levelIndex);
  if (index < 0) return {};
  LevelGrid grid = LevelText::Parse(balance.levels[static_cast<size_t>(index)].text);
  return {grid.width, grid.height};
}

// Takes a world position, unlike Child below, whose position is relative to the parent.
GameObject* Place(Scene& scene, const char* name, Vector3 at) {
  GameObject* object = scene.CreateGameObject(name);
  object->GetTransform().SetPosition(at);
  return object;
}

GameObject* Child(const char* name, Transform& parent, Vector3 at) {
  GameObject* object = GameObject::Create(name, &parent);
  object->GetTransform().SetLocalPosition(at);
  return object;
}

// Sizes a sprite by its width in world units. The pixels per unit are worked out before the
// texture is moved away: 64 pixels over 1.4 units give about 45.7. The texture must not be null
// and the size must not be zero.
SpriteRenderer* AddSprite(GameObject& object, std::shared_ptr<Texture> texture, float worldSize) {
  auto* renderer = object.AddComponent<SpriteRenderer>();
  float ppu = static_cast<float>(texture->Width()) / worldSize;
  renderer->sprite = Sprite::Create(std::move(texture), ppu);
  return renderer;
}

// The crack overlays come from the art, lightest first.
void FillCracks(CracksCollection& cracks) {
  // Eight pixels at 8 per unit make the flash one world unit wide, the size of a cell, and
  // TEXTURE_SIZE does the same for the cracks. Both are filled just when empty, because the
  // collection belongs to the context and may already hold them from an earlier build; without the
  // check the stages would be appended a second time.
  if (!cracks.flash) cracks.flash = Sprite::Create(Textures::Solid(8, 8, Color::White()), 8);
  if (!cracks.cracks.empty()) return;
  for (int stage = 0; stage < CrackArt::STAGES; ++stage)
    cracks.cracks.push_back(Sprite::Create(
        Textures::Deferred(CrackArt::TEXTURE_SIZE, CrackArt::TEXTURE_SIZE, [stage] { return CrackArt::Stage(stage); }),
        static_cast<float>(CrackArt::TEXTURE_SIZE)));
}

// One look per block id, made on first need and shared by every block of that id. Each
// block cracks from `cracks` and dies into `killer`.
DiggerLevelViewGenerator::BlockTemplate MakeBlockTemplate(OreKiller& killer, CracksCollection& cracks) {
  // The map sits behind a shared pointer so that it lives on in the returned function and is
  // shared by its copies. The cracks are captured by reference, so the collection must outlive the
  // generator that holds this template.
  auto looks = std::make_shared<std::map<int, BlockLook>>();
  Ref<OreKiller> handle = &killer;
  return [looks, handle, &cracks](GameObject& block, const BlockData& data) {
    // The look is made from the first block data seen with this id. A later block with the same id
    // reuses that mesh and material, while its hp and dmg still come from its own data.
    auto found = looks->find(data.id);
    if (found == looks->end()) found = looks->emplace(data.id, BlockArt::Make(data)).first;
    const BlockLook& look = found->second;
    block.SetLayer(OreBox::BLOCK_LAYER);
    block.AddComponent<BoxCollider2D>();
    auto* ore = block.AddComponent<OreBox>();
    ore->killer = handle;
    ore->cracksCollection = &cracks;
    // The block draws itself until its first hit; then a body child takes its look, so
    // the punches shake the body and the collider stays put. Most blocks are never hit,
    // and a level is laid out again for every attempt.
    auto* mesh = block.AddComponent<MeshRenderer>();
    mesh->mesh = look.mesh;
    ore->mesh = mesh;
    // It captures nothing, so no block holds a copy of anything until its first hit.
    ore->makeHitOverlays = [](OreBox& hit) {
      // Moves the drawing from the block to a child: the mesh, shared material and sorting order
      // are copied first, then the block's own renderer is destroyed. If it stayed, the block
      // would be drawn twice, once still and once shaking. hit.mesh has to point at the new
      // renderer afterwards, since the old one is gone.
      GameObject* body = Child("Body", hit.GetTransform(), {0, 0, 0});
      auto* shown = body->AddComponent<MeshRenderer>();
      if (auto* own = dynamic_cast<MeshRenderer*>(hit.mesh)) {
        shown->mesh = own->mesh;
        shown->SetSharedMaterial(own->SharedMaterial());
        shown->sortingOrder = own->sortingOrder;
        Destroy(own);
      }
      hit.mesh = shown;
      hit.shakeTarget = &body->GetTransform();
      Transform& shaken = *hit.shakeTarget;
      // The camera looks from negative z, so a smaller z is nearer to it. The crack at -0.52 lies
      // just in front of the block's front face, and the flash at -0.53 in front of the crack.
      // Both hang under the body and shake with it.
      GameObject* crack = Child("Crack", shaken, {0, 0, -0.52f});
      hit.crack = crack->AddComponent<SpriteRenderer>();
      hit.crack->SetEnabled(false);
      GameObject* flashObject = Child("Flash", shaken, {0, 0, -0.53f});
      hit.dmgFx = flashObject->AddComponent<SpriteRenderer>();
      hit.dmgFx->sprite = hit.cracksCollection ? hit.cracksCollection->flash : nullptr;
      // The flash starts fully transparent and, like the crack, with its renderer off, so making
      // the overlays changes nothing on screen by itself.
      hit.dmgFx->color = Color::Clear();
      hit.dmgFx->SetEnabled(false);
    };
    ore->SetData(data.id, data.hp, data.dmg, look.material);
  };
}

// The pickaxes in the board's wheel slots go on the mounts, drawn by tier.
void ArmFromProfile(DiggerWheel& wheel, const PlayerData& profile, const PickaxesDB& pickaxes) {
  // A temporary board decodes the owned weapons, so the wheel shows the same slots as the merge
  // board. Nothing is written back to the profile.
  MergeBoard board(pickaxes.GetMaxId());
  board.Load(profile.OwnedWeapons);
  // Bounded by both counts: a wheel with fewer slots than the board leaves the rest out, and one
  // with more keeps its extra slots empty.
  for (size_t i = 0; i < wheel.slots.size() && i < static_cast<size_t>(MergeBoard::SLOT_COUNT); ++i) {
    int id = board.SlotId(static_cast<int>(i));
    if (id <= 0) continue;
    // Relies on each slot having its mount as first child. The model hangs on the mount, so it
    // follows whatever the wheel does with the slot.
    Transform* mount = wheel.slots[i]->GetTransform().GetChild(0);
    GameObject* model = Child("Pickaxe", *mount, {0, -PICKAXE_INSET, 0});
    model->GetTransform().SetLocalScale({PICKAXE_SCALE, PICKAXE_SCALE, PICKAXE_SCALE});
    PickaxeData record = pickaxes.Get(id);
    PickaxeLook look = PickaxeArt::Make(record);
    auto* visual = model->AddComponent<WeaponVisual>();
    visual->mesh = model;
    visual->SetData(record, look.mesh, look.material);
    if (look.glow.a > 0) {
      // The halo is a child of the scaled model, so its numbers grow by PICKAXE_SCALE: 0.8 * 1.25
      // = 1 unit up cancels the inset of 1 and centres it on the mount, and its width becomes 1.4
      // * 1.25 = 1.75 units. A z of 0.3 puts it behind the pickaxe.
      GameObject* halo = Child("Glow", model->GetTransform(), {0, 0.8f, 0.3f});
      AddSprite(*halo, Textures::RadialGradient(64, Color::White(), Color::White().WithAlpha(0)), 1.4f)->color =
          look.glow;
    }
  }
}

// The stand-in face of the wheel's builder gives way to the face skin's head and two
// hands, which wear the skins' shared materials: choosing a skin changes them at once.
DiggerMood* PutOnFace(GameObject& wheel, SkinsCollection& skins) {
  Transform* head = nullptr;
  for (Transform* child : wheel.GetTransform().Children())
    if (child->GetGameObject().Name() == "Head") head = child;
  if (!head) return nullptr;
  while (head->ChildCount() > 0) DestroyImmediate(&head->GetChild(0)->GetGameObject());
  auto* face = Child("Face", *head, {0, 0, 0})->AddComponent<SpriteRenderer>();
  face->size = {FACE_SIZE, FACE_SIZE};
  face->SetSharedMaterial(skins.HeadMaterial());
  // The mood sits on the face's own object and points at the same renderer, so it can switch
  // between the shared head material and one of the face's own.
  auto* mood = face->GetGameObject().AddComponent<DiggerMood>();
  mood->face = face;
  mood->skins = &skins;
  // One hand per side from the same material: x is -0.6 on the left and 0.6 on the right, and the
  // right one is mirrored. The small negative z keeps the hands in front of the face.
  for (float side : {-1.0f, 1.0f}) {
    auto* hand = Child(side < 0 ? "HandL" : "HandR", *head, {side * HAND_OFFSET.x, HAND_OFFSET.y, -0.01f})
                     ->AddComponent<SpriteRenderer>();
    hand->size = {HAND_SIZE, HAND_SIZE};
    hand->flipX = side > 0;
    hand->SetSharedMaterial(skins.HandMaterial());
  }
  // A brass tyre around the wheel's dark rim.
  for (Transform* child : wheel.GetTransform().Children()) {
    if (child->GetGameObject().Name() != "Spinner") continue;
    // This is a full disc, not a ring. Its z of 0.14 sets it back from the camera, so parts of the
    // wheel nearer than that cover its middle. As a child of the spinner it turns along with it.
    auto* tyre = Child("Tyre", *child, {0, 0, 0.14f})->AddComponent<MeshRenderer>();
    tyre->mesh = Mesh::Disc(DiggerWheelBuilder::RING_RADIUS * 0.9f, 48);
    tyre->SetSharedMaterial(std::make_shared<Material>(Color::FromHex(0xD9A441FF)));
  }
  return mood;
}

// Boxes the wheel in with four colliders that have no renderer. Cells are centred on whole
// numbers, so 10 columns reach from -0.5 to 9.5, and the inner faces lie WALL_GAP beyond that. The
// top leaves HEADROOM instead, because the wheel starts above the blocks.
void AddWalls(Scene& scene, LevelBox box) {
  float left = -0.5f - LevelSceneBuilder::WALL_GAP;
  float right = static_cast<float>(box.width) - 0.5f + LevelSceneBuilder::WALL_GAP;
  float bottom = -0.5f - LevelSceneBuilder::WALL_GAP;
  float top = static_cast<float>(box.height) - 0.5f + LevelSceneBuilder::HEADROOM;
  float midX = (left + right) * 0.5f, midY = (bottom + top) * 0.5f;
  // The extra 2 makes each wall reach one unit past the inner corner at both ends. That equals the
  // walls' thickness, so they overlap at the corners and leave no gap for the wheel.
  float spanX = right - left + 2, spanY = top - bottom + 2;
  struct Wall {
    const char* name;
    Vector3 at;
    Vector2 size;
  };
  for (Wall wall :
       {Wall{"WallLeft", {left - 0.5f, midY, 0}, {1, spanY}}, Wall{"WallRight", {right + 0.5f, midY, 0}, {1, spanY}},
        Wall{"WallBottom", {midX, bottom - 0.5f, 0}, {spanX, 1}}, Wall{"WallTop", {midX, top + 0.5f, 0}, {spanX, 1}}}) {
    // Each wall is one unit thick, and its centre lies half a unit outside the edge, so its inner
    // face falls exactly on left, right, bottom or top.
    Place(scene, wall.name, wall.at)->AddComponent<BoxCollider2D>()->size = wall.size;
  }
}

void AddGround(Scene& scene, LevelBox box, LevelPainter& painter) {
  // One seamless mesh from the level's top edge down and out past anything a view can
  // show, a landscape window's sides and a tall phone's bottom included.
  float top = static_cast<float>(box.height) - 0.5f;
  // For a level of 10 by 20 the top is 19.5 and the middle 4.5, so the ground covers x from -85.5
  // to 94.5 and y from -90.5 to 19.5. The side and depth limits are fixed, so a much larger level
  // needs larger constants.
  float middle = (static_cast<float>(box.width) - 1) * 0.5f;
  Rect area{middle - GROUND_SIDE, top - GROUND_DEPTH_BELOW, 2 * GROUND_SIDE, GROUND_DEPTH_BELOW};
  painter.GroundMaterial()->SetColor(Material::MAIN_COLOR, GROUND_SHADE);
  auto* renderer = Place(scene, "Ground", {0, 0, GROUND_DEPTH})->AddComponent<MeshRenderer>();
  renderer->mesh = GroundMesh::Make(area, GROUND_TILE);
  renderer->SetSharedMaterial(painter.GroundMaterial());
}

// Hangs the confetti under the camera rig, so it stays in view wherever the wheel has gone. The
// rig stands at -distance, so a local z of +distance brings the pieces back to the plane of the
// blocks, and y 6 starts them above the middle.
GameObject* AddConfetti(Transform& rig, float distance) {
  GameObject* confetti = Child("WinConfetti", rig, {0, 6, distance});
  constexpr std::array<Color, 5> COLORS = {Color::FromHex(0xFF4F6DFF), Color::FromHex(0xFFD23FFF),
                                           Color::FromHex(0x3FD3FFFF), Color::FromHex(0x6BE36BFF),
                                           Color::FromHex(0xC77DFFFF)};
  // Five emitters stand two units apart at x -4, -2, 0, 2 and 4, so the row is centred on the rig.
  // With 24 pieces each, the opening burst makes 120.
  float x = -4;
  int kind = 0;
  for (Color color : COLORS) {
    auto* burst = Child("Confetti", confetti->GetTransform(), {x, 0, 0})->AddComponent<ParticleSystem>();
    burst->duration = 1.2f;
    burst->burstCount = 24;
    burst->rateOverTime = 14;
    burst->startColor = color;
    burst->startSpeed = {2, 5};
    burst->startSize = {0.3f, 0.5f};
    burst->startLifetime = {2.0f, 3.0f};
    burst->angularVelocity = {-180, 180};
    burst->gravityModifier = 0.12f;
    burst->drag = 0.6f;
    burst->shape = ParticleSystem::Shape::Sphere;
    burst->shapeRadius = 1.2f;
    burst->colorOverLifetimeEnd = Color::White().WithAlpha(0);
    // Paper pieces with crisp edges, one shape per colour; the look only, so the
    // particles draw on the random generator exactly as before.
    burst->GetMaterial().SetMainTexture(EffectArt::Confetti(kind++));
    x += 2;
  }
  // Left inactive so that the win effect does not play while the scene is being built; the camera
  // controller gets it as winEffect.
  confetti->SetActive(false);
  return confetti;
}

// Pointers to components that the rig's object owns. BuildWorld needs them after the rig is built,
// to give the framing its blocks and the controller its camera parts.
struct CameraRigParts {
  CameraController* controller = nullptr;
  SmoothFollow* follow = nullptr;
  DigFraming* framing = nullptr;
};

// The rig follows the wheel; the camera under it shakes. It frames the level's width
// within limits; in play the framing aims it at what is left to dig.
CameraRigParts BuildCameraRig(Scene& scene, LevelBox box, Vector3 wheelAt, const std::function<bool()>& isMobile,
                              LevelEvents& events) {
  bool mobile = isMobile && isMobile();
  // The margin of one unit per side is added before the clamp. The distance then follows from the
  // width: the height seen is 2 * distance * tan(25 degrees), and the width is that times the
  // aspect. With 10 columns the width is 12 and the distance about 22.9.
  float viewWidth = std::clamp(static_cast<float>(box.width) + 2, MIN_VIEW_WIDTH, MAX_VIEW_WIDTH);
  float distance = viewWidth / (2 * std::tan(FIELD_OF_VIEW * 0.5f * std::numbers::pi_v<float> / 180) * VIEW_ASPECT);
  // The rig sits under an anchor at the wheel's start, so the height the controller
  // gives it frames the lobby's view the way the follow frames the level's.
  GameObject* anchor = Place(scene, "CameraAnchor", {wheelAt.x, wheelAt.y, -distance});
  GameObject* rig = Child("CameraRig", anchor->GetTransform(), {0, 0, 0});
  CameraRigParts parts;
  parts.controller = rig->AddComponent<CameraController>();
  parts.controller->isMobile = isMobile;
  parts.controller->shakeEvents = {&events.pickaxeBroken};
  parts.follow = rig->AddComponent<SmoothFollow>();
  // The height must be the one the camera controller uses for the same kind of device, or the view
  // would jump between the lobby's framing and the follow's.
  parts.follow->offset = {0, mobile ? parts.controller->mobileY : parts.controller->pcY, -distance};
  GameObject* cameraObject = Child("Main Camera", rig->GetTransform(), {0, 0, 0});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = FIELD_OF_VIEW;
  camera->farClipPlane = 200;
  cameraObject->AddComponent<ViewFit>()->fieldOfView = FIELD_OF_VIEW;
  parts.framing = rig->AddComponent<DigFraming>();
  parts.framing->camera = camera;
  parts.framing->distance = distance;
  // The offset is copied at this point, so it has to be set first, and later changes to
  // follow->offset do not reach this function. The framing is held through a Ref; should it be
  // gone, the camera falls back to the plain offset from the hub.
  parts.follow->aim = [framing = Ref<DigFraming>(parts.framing), offset = parts.follow->offset](Vector3 hub) {
    DigFraming* f = framing.Get();
    return f ? f->Aim(hub) : hub + offset;
  };
  parts.controller->shaker = cameraObject->AddComponent<CameraShaker>();
  parts.controller->winEffect = AddConfetti(rig->GetTransform(), distance);
  return parts;
}

}  // namespace

// Builds from the data outward: catalogues and profile first, then the level's size, then what is
// placed by that size, and last the level object whose components point at the rest. The returned
// controller has no screen yet; BuildHud sets its gameUI.
DigLevelController* LevelSceneBuilder::BuildWorld(Scene& scene, GameContext& context, const Options& options) {
  // The reference is taken before the load and used after it to arm the wheel, so the load has to
  // fill this same object. A filled pickaxe list counts as proof that the catalogues were loaded.
  const PickaxesDB& pickaxes = context.Get<PickaxesDB>();
  if (pickaxes.data.empty()) DiggingCatalogues::LoadAll(context);
  RenderSettings::Reset();
  CracksCollection& cracks = context.Get<CracksCollection>();
  FillCracks(cracks);
  PlayerData& profile = context.Get<PlayerData>();
  // Must come before the level is measured and the wheel is armed, since both read the profile:
  // CurrentWin picks the level and OwnedWeapons the pickaxes.
  profile.LoadData();
  auto& override = context.Get<LevelOverride>();
  // The generator below is given this same balance. If the size were measured from one list and
  // the blocks laid out from another, the walls, wheel and camera would not fit the level.
  DiggerGameBalance& balance = override.IsActive() ? override.Balance() : context.Get<DiggerGameBalance>();
  // CurrentWin counts from 1 and the levels from 0, so a CurrentWin of 1 measures index 0.
  LevelBox box = MeasureLevel(balance, profile.CurrentWin - 1);
  auto& input = context.Get<InputControls>();
  // The controls belong to the context, not to the scene, so a direction left from an earlier
  // level could otherwise steer the new wheel.
  input.SetAxis(0, 0);
  LevelEvents& events = context.Get<LevelEvents>();

  // The sky fills the view behind everything; the chosen theme paints it and the ground.
  auto& painter = context.Get<LevelPainter>();
  // The function captures nothing from this scene, so it stays valid in the context's painter
  // after the scene has gone.
  painter.groundTextures = [](const LevelSkin& skin) {
    return LevelThemes::SharedGround(LevelThemes::ForTexture(skin.textureName), 256);
  };
  GameObject* sky = scene.CreateGameObject("Sky");
  sky->AddComponent<SkyGradient>();
  sky->AddComponent<SkyGradientUI>();
  AddGround(scene, box, painter);
  AddWalls(scene, box);

  GameObject* wheelObject = DiggerWheelBuilder::Build(context, &input);
  // Centres the wheel over the level, above the top row. For 10 by 20 cells the row centres end at
  // y 19, so the wheel starts at x 4.5 and y 19 + WHEEL_CLEARANCE. The camera rig is built around
  // this same point.
  Vector3 wheelAt{(static_cast<float>(box.width) - 1) * 0.5f, static_cast<float>(box.height) - 1 + WHEEL_CLEARANCE, 0};
  wheelObject->GetTransform().SetPosition(wheelAt);
  auto* wheel = wheelObject->GetComponent<DiggerWheel>();
  wheel->startPosition = wheelAt;
  auto& skins = context.Get<SkinsCollection>();
  skins.SetTextures(FaceSkinArt::Shared);
  DiggerMood* mood = PutOnFace(*wheelObject, skins);
  // The wheel holds the mood through a Ref, so a critical hit after the face has been destroyed
  // does nothing. The time passed makes the surprise a short one that cannot cut into a lasting
  // mood.
  if (mood)
    wheel->onCriticalHit = [ref = Ref<DiggerMood>(mood)] {
      if (DiggerMood* m = ref.Get()) m->Show(FaceSkinArt::Mood::Surprised, DiggerMood::SURPRISE_SECONDS);
    };
  if (options.armFromProfile) ArmFromProfile(*wheel, profile, pickaxes);

  CameraRigParts rig = BuildCameraRig(scene, box, wheelAt, options.isMobile, events);

  scene.CreateGameObject("FxManager")->AddComponent<FxManager>();

  GameObject* level = scene.CreateGameObject("Level");
  GameObject* blocks = Child("Blocks", level->GetTransform(), {0, 0, 0});
  auto* generator = level->AddComponent<DiggerLevelViewGenerator>();
  generator->gameBalance = &balance;
  generator->blocksDB = &context.Get<DiggerBlocksDB>();
  // The generator and the framing must share this one object: the first puts the blocks under it,
  // the second looks there for what is left to dig. The framing gets it here because the rig was
  // built earlier.
  generator->levelRoot = blocks;
  rig.framing->blocks = blocks;
  auto* paint = level->AddComponent<LevelPainterMono>();
  paint->skyObject = sky;
  paint->levelPainter = &painter;
  // Reads the profile at each call instead of copying the theme now, so a background chosen later
  // is picked up the next time the painter asks.
  paint->themeId = [&profile] { return profile.BackSkin; };
  auto* killer = level->AddComponent<OreKiller>();
  const PlayerSkillsData& skills = context.Get<PlayerSkillsData>();
  killer->playerData = &profile;
  killer->db = generator->blocksDB;
  killer->skillsData = &skills;
  // Needs the killer to exist already, since the template gives each block a handle to it. The
  // generator runs the template when the level is laid out, not here.
  generator->blockTemplate = MakeBlockTemplate(*killer, cracks);

  auto* controller = level->AddComponent<DigLevelController>();
  controller->playerData = &profile;
  controller->skillsData = &skills;
  controller->gameMessagesManager = &context.Get<ScreenNavigator>();
  controller->oreKiller = killer;
  controller->inputReset = level->AddComponent<InputReset>();
  controller->inputReset->inputControls = &input;
  controller->sessionTimer = level->AddComponent<SessionTimer>();
  // The timer has an object of its own and starts disabled, so the delay before the results does
  // not begin to run as soon as the scene is built.
  controller->gameEndTimer = Child("GameEndTimer", level->GetTransform(), {0, 0, 0})->AddComponent<TimerBehaviour>();
  controller->gameEndTimer->SetEnabled(false);
  controller->pickaxeBrokenEvent = &events.pickaxeBroken;
  controller->player = wheel;
  // May be null when the wheel had no head to put a face on.
  controller->mood = mood;
  controller->levelGenerator = generator;
  controller->cameraFollow = rig.follow;
  controller->cameraController = rig.controller;
  // The killer and the controller point at each other, so this half of the link has to wait until
  // the controller exists.
  killer->gameController = controller;
  return controller;
}

namespace {

// The floating stick that steers the wheel, over an area that takes the presses.
RectTransform* BuildJoystick(Transform& screen, DigLevelHud* hud, InputControls& input) {
  // The transparent image fills the screen and takes the presses. The stick's two pictures are not
  // raycast targets, so a press that lands on them still reaches the area and the joystick on it.
  RectTransform* area = RectTransform::Create("JoystickArea", &screen);
  area->Stretch();
  area->GetGameObject().AddComponent<Image>()->color = Color::Clear();
  RectTransform* stickBase = UIKit::Rect("StickBase", area->GetTransform(), {0.5f, 0.5f}, {0, 0}, {230, 230});
  auto* baseImage = stickBase->GetGameObject().AddComponent<Image>();
  baseImage->sprite = Textures::Circle(230, Color::White());
  baseImage->color = Color(1, 1, 1, 0.28f);
  baseImage->raycastTarget = false;
  RectTransform* knob = UIKit::Rect("StickKnob", stickBase->GetTransform(), {0.5f, 0.5f}, {0, 0}, {104, 104});
  auto* knobImage = knob->GetGameObject().AddComponent<Image>();
  knobImage->sprite = Textures::Circle(104, Color::White());
  knobImage->color = Color(1, 0.95f, 0.85f, 0.9f);
  knobImage->raycastTarget = false;
  auto* joystick = area->GetGameObject().AddComponent<FloatingJoystick>();
  joystick->background = stickBase;
  joystick->handle = knob;
  joystick->radius = 100;
  auto* handler = area->GetGameObject().AddComponent<JoystickHandler>();
  handler->joystick = joystick;
  handler->inputControls = &input;
  // The whole area is handed over as userInputUI, so DigLevelHud::Show turns it on and OnLevelEnd
  // off, along with what hangs under it. While it is off, the handler on it stops writing the
  // axes, which is why the end of a level needs InputReset to clear the last direction.
  hud->userInputUI = &area->GetGameObject();
  area->GetGameObject().SetActive(false);
  return area;
}

void BuildLeaveButton(Transform& parent, DigLevelHud* hud) {
  UIKit::ButtonParts leave = UIKit::MakeButton("LeaveButton", parent, {0, 1}, {70, -78}, {96, 96}, "", 40,
                                               UIKit::GREY_TOP, UIKit::GREY_BOTTOM, UIKit::CREAM);
  // The HUD's pictures are drawn once per run, when first shown.
  auto leaveIcon = RenderRegistry::Cached("hud-leave", [] {
    // The cache is looked up by its name, so each picture needs a name of its own. The drawing
    // inside captures nothing from the scene, so it can run later and be kept for the next one.
    return Textures::Deferred(64, 64, [] {
      ArtCanvas icon(64, 64, Color::Clear());
      icon.Line(20, 20, 44, 44, 9, UIKit::CREAM);
      icon.Line(44, 20, 20, 44, 9, UIKit::CREAM);
      return icon.Result();
    });
  });
  RectTransform* mark = UIKit::Rect("Icon", leave.object->GetTransform(), {0.5f, 0.5f}, {0, 0}, {56, 56});
  auto* markImage = mark->GetGameObject().AddComponent<Image>();
  markImage->sprite = leaveIcon;
  markImage->raycastTarget = false;
  // The button lies under the screen that owns the HUD component, so the captured pointer lives as
  // long as the button does.
  leave.button->onClick.AddListener([hud] { hud->OnLeaveButtonClick(); });
}

void BuildLevelPlate(Transform& screen, DigLevelHud* hud) {
  Image* levelPlate =
      UIKit::Panel("LevelPanel", screen, {0.5f, 1}, {-20, -80}, {270, 104}, HUD_PANEL_TOP, HUD_PANEL_BOTTOM, 30, 3);
  Transform& plate = levelPlate->GetGameObject().GetTransform();
  RectTransform* labelRect = UIKit::Rect("LevelLabelArea", plate, {0.5f, 1}, {0, -28}, {240, 44});
  Text* levelLabel = UIKit::Label("LevelLabel", labelRect->GetTransform(), "", 34, UIKit::GOLD);
  Image* bar = UIKit::Panel("ProgressBar", plate, {0.5f, 0}, {0, 30}, {226, 30}, Color::FromHex(0x140C08FF),
                            Color::FromHex(0x2A1D14FF), 15);
  RectTransform* fill = RectTransform::Create("Fill", &bar->GetGameObject().GetTransform());
  // Anchored along the left edge over the bar's full height, with the pivot on that edge, so a
  // change of width moves just the right end. With both anchors at x 0 the size delta is the width
  // itself, and a height of 0 means exactly as tall as the bar.
  fill->SetAnchors({0, 0}, {0, 1});
  fill->SetPivot({0, 0.5f});
  fill->SetAnchoredPosition({0, 0});
  // Must match the bar's width of 226. LevelProgressUI::Init takes the built width as the full bar
  // and then empties it, so with a quarter of the blocks left the fill is 0.75 * 226 = 169.5 wide.
  fill->SetSizeDelta({226, 0});
  auto* fillImage = fill->GetGameObject().AddComponent<Image>();
  fillImage->sprite = Textures::RoundedRect(140, 16, 8, Color::White());
  fillImage->SetVerticalGradient(Color::FromHex(0xF08C1EFF), Color::FromHex(0xFFE08AFF));
  // Sits on the plate and not on the bar, so the punch at each update scales the whole panel with
  // its label.
  auto* progress = levelPlate->GetGameObject().AddComponent<LevelProgressUI>();
  progress->currentLevelLabel = levelLabel;
  progress->fillImage = fill;
  hud->unitsCounter = progress;
}

void BuildCoinCounter(Transform& screen, GameObject& owner, DigLevelHud* hud) {
  Image* coinPlate =
      UIKit::Panel("CoinCounter", screen, {1, 1}, {-112, -80}, {196, 80}, HUD_PANEL_TOP, HUD_PANEL_BOTTOM, 40, 3);
  Text* coins = UIKit::Label("Coins", coinPlate->GetGameObject().GetTransform(), "", 38, UIKit::GOLD);
  auto* counter = coins->GetGameObject().AddComponent<SmoothValueLabel>();
  counter->smoothTime = COIN_COUNT_SECONDS;
  counter->SetFormatString("<sprite name=\"coin_o\">{0}");
  // Lives on the screen's root while the plate is passed as coinsObject. The coin picture is a
  // sprite tag inside the label's text, so the label's object also serves as the icon.
  auto* coinsUI = owner.AddComponent<PlayerDataUI>();
  coinsUI->coinsLabel = counter;
  coinsUI->coinsObject = &coinPlate->GetGameObject();
  coinsUI->coinIcon = &coins->GetGameObject();
  hud->playerDataUI = coinsUI;
}

// A hand that drags, for a phone: the tutorial's glove swiping left and right over a
// two-headed arrow.
RectTransform* BuildMobileHint(Transform& hints) {
  RectTransform* mobileHint = UIKit::Rect("MobileHint", hints, {0.5f, 0.5f}, {0, 0}, {560, 260});
  auto arrowPicture = RenderRegistry::Cached("hud-steer-arrow", [] {
    return Textures::Deferred(256, 64, [] {
      ArtCanvas arrow(256, 64, Color::Clear());
      const Color ink = UIKit::CREAM.WithAlpha(0.85f);
      // The shaft runs from x 30 to 226. The tips lie 112 pixels to each side of the middle, at 16
      // and 240, with barbs that start 22 pixels further in. At 300 by 75 the picture keeps its
      // ratio of 4 to 1.
      arrow.Line(30, 32, 226, 32, 8, ink);
      for (float end : {-1.0f, 1.0f}) {
        const float tip = 128 + end * 112;
        arrow.Line(tip - end * 22, 14, tip, 32, 8, ink);
        arrow.Line(tip - end * 22, 50, tip, 32, 8, ink);
      }
      return arrow.Result();
    });
  });
  UIKit::Picture("Arrow", mobileHint->GetTransform(), {0.5f, 1}, {0, -44}, {300, 75}, arrowPicture);
  // The fingertip stands on the arrow, so the glove hangs below and right of it.
  RectTransform* handRect = UIKit::Rect("Hand", mobileHint->GetTransform(), {0.5f, 1}, {0, -44}, {130, 130});
  // With the pivot on the fingertip, the anchored position places the fingertip and not the middle
  // of the glove. It repeats the arrow's position, so moving one means moving the other.
  handRect->SetPivot(TutorialHandArt::FINGERTIP);
  auto* handImage = handRect->GetGameObject().AddComponent<Image>();
  handImage->sprite = TutorialHandArt::Shared(false);
  handImage->raycastTarget = false;
  auto* swipe = handRect->GetGameObject().AddComponent<DoMoveAnimation>();
  // The swipe is given as absolute local positions, so the hand must be placed before they are
  // read. It goes 90 units each way, inside the arrow's tips at about 131 units (112 * 300 / 256).
  const Vector3 at = handRect->GetTransform().LocalPosition();
  swipe->startValue = at + Vector3{-STEER_SWIPE, 0, 0};
  swipe->targetValue = at + Vector3{STEER_SWIPE, 0, 0};
  swipe->duration = 0.9f;
  swipe->easeType = Ease::InOutSine;
  swipe->loopType = LoopType::Yoyo;
  // The hint is built switched off and turned on by DigLevelHud::Show, so the swipe is tied to
  // being enabled instead of to the start.
  swipe->animateOnStart = false;
  swipe->animateOnEnable = true;
  RectTransform* text = UIKit::Rect("Text", mobileHint->GetTransform(), {0.5f, 0}, {0, 40}, {540, 70});
  UIKit::Label("Label", text->GetTransform(), "hud_steer_hint", 36, UIKit::CREAM);
  return mobileHint;
}

// A key cap with an arrow pointing `angle` degrees from up, clockwise.
void ArrowKey(Transform& parent, Vector2 at, float angle) {
  Image* cap = UIKit::Panel("Key", parent, {0.5f, 0.5f}, at + Vector2{0, 20}, {68, 68}, UIKit::CREAM,
                            Color::FromHex(0xD9C9A8FF), 12, 3);
  // The angle is part of the cache name; without it the four keys would share whichever arrow was
  // drawn first. Both functions capture the angle by value, because the drawing may happen after
  // this call has returned.
  auto arrowPicture = RenderRegistry::Cached("hud-key-arrow " + std::to_string(angle), [angle] {
    return Textures::Deferred(64, 64, [angle] {
      ArtCanvas arrow(64, 64, Color::Clear());
      float rad = angle * std::numbers::pi_v<float> / 180;
      // Angle 0 gives (0, -1), which is up in pixels, and 90 gives (1, 0), to the right. For angle
      // 0 the shaft goes from (32, 48) to (32, 14), and the barbs end at (43, 26) and (21, 26).
      Vector2 dir{std::sin(rad), -std::cos(rad)};  // pixels grow downward
      Vector2 side{-dir.y, dir.x};
      Vector2 tip = Vector2{32, 32} + dir * 18, tail = Vector2{32, 32} - dir * 16;
      arrow.Line(tail.x, tail.y, tip.x, tip.y, 7, UIKit::INK);
      Vector2 a = tip - dir * 12 + side * 11, b = tip - dir * 12 - side * 11;
      arrow.Line(a.x, a.y, tip.x, tip.y, 7, UIKit::INK);
      arrow.Line(b.x, b.y, tip.x, tip.y, 7, UIKit::INK);
      return arrow.Result();
    });
  });
  RectTransform* mark = UIKit::Rect("Arrow", cap->GetGameObject().GetTransform(), {0.5f, 0.5f}, {0, 0}, {48, 48});
  auto* markImage = mark->GetGameObject().AddComponent<Image>();
  markImage->sprite = arrowPicture;
  markImage->raycastTarget = false;
}

// The arrow keys, elsewhere.
RectTransform* BuildKeysHint(Transform& hints) {
  RectTransform* pcHint = UIKit::Rect("KeysHint", hints, {0.5f, 0.5f}, {0, 0}, {560, 260});
  struct Key {
    Vector2 at;
    float angle;  // where the arrow points, degrees from up, clockwise
  };
  // Laid out like the arrow keys on a keyboard: up on top, then left, down and right below it.
  // Caps of 68 at steps of 76 leave 8 units between neighbours in the row.
  for (Key key : {Key{{0, 60}, 0}, Key{{-76, -14}, 270}, Key{{0, -14}, 180}, Key{{76, -14}, 90}})
    ArrowKey(pcHint->GetTransform(), key.at, key.angle);
  RectTransform* keysText = UIKit::Rect("Text", pcHint->GetTransform(), {0.5f, 0}, {0, 20}, {540, 60});
  Text* keysLabel = UIKit::Label("Label", keysText->GetTransform(), "hud_steer_hint_keys", 32, UIKit::CREAM);
  // The game reads the keys by position, so they are named as the player's layout prints them.
  std::string letters;
  // Joins the four names into one argument for the translated text, such as WASD on a QWERTY
  // layout or ZQSD on AZERTY. This relies on UIKit::Label having put a Localize on a label that
  // was given a key.
  for (KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D}) letters += Input::KeyName(key);
  keysLabel->GetGameObject().GetComponent<Localize>()->arguments = {letters};
  return pcHint;
}

// Arrows at the screen's edge toward the blocks left off screen, drawn once per run.
void BuildOffscreenPointers(Transform& screen, DigLevelController& controller) {
  // Stretched over the screen, so the arrows can be placed anywhere along its edge. It looks at
  // the same block root as the generator; with no generator, blocks is left as it was.
  RectTransform* layer = RectTransform::Create("OffscreenPointers", &screen);
  layer->Stretch();
  auto* pointers = layer->GetGameObject().AddComponent<OffscreenPointers>();
  if (controller.levelGenerator) pointers->blocks = controller.levelGenerator->levelRoot;
  auto picture = RenderRegistry::Cached("hud-offscreen-arrow", [] {
    return Textures::Deferred(64, 64, [] {
      ArtCanvas arrow(64, 64, Color::Clear());
      // The dark strokes are 18 wide and the gold ones 10, and the dark ones are drawn first, so
      // about 4 pixels show around the gold as an outline. In the other order they would cover it.
      arrow.Line(12, 46, 32, 18, 18, UIKit::INK);
      arrow.Line(52, 46, 32, 18, 18, UIKit::INK);
      arrow.Line(14, 44, 32, 19, 10, UIKit::GOLD);
      arrow.Line(50, 44, 32, 19, 10, UIKit::GOLD);
      return arrow.Result();
    });
  });
  // Fills the component's fixed set of arrows once, so none has to be created during play. They
  // start hidden, are anchored to the bottom left corner, and let presses through to the joystick.
  for (size_t i = 0; i < pointers->arrows.size(); ++i) {
    RectTransform* arrow = UIKit::Rect("OffscreenArrow", layer->GetTransform(), {0, 0}, {0, 0}, {72, 72});
    auto* image = arrow->GetGameObject().AddComponent<Image>();
    image->sprite = picture;
    image->raycastTarget = false;
    arrow->GetGameObject().SetActive(false);
    pointers->arrows[i] = arrow;
  }
}

// The steering hint of the first level; it goes at the first steering.
void BuildSteerHints(Transform& screen, DigLevelHud* hud) {
  // Both hints must share this group: DigLevelHud::OnMoveStart reaches it as the parent of the
  // mobile hint and hides it, which also hides the keys hint. Each hint is switched off below, and
  // Show turns on the one for the device when CurrentWin is 1.
  RectTransform* hints = UIKit::Rect("SteerHint", screen, {0.5f, 0}, {0, 250}, {560, 260});
  RectTransform* mobileHint = BuildMobileHint(hints->GetTransform());
  hud->mobileTutorial = &mobileHint->GetGameObject();
  RectTransform* pcHint = BuildKeysHint(hints->GetTransform());
  hud->pcTutorial = &pcHint->GetGameObject();
  mobileHint->GetGameObject().SetActive(false);
  pcHint->GetGameObject().SetActive(false);
}

}  // namespace

DigLevelHud* LevelSceneBuilder::BuildHud(Transform& canvas, GameContext& context, DigLevelController& controller,
                                         const Options& options) {
  auto& input = context.Get<InputControls>();
  RectTransform* root = RectTransform::Create("GameplayScreen", &canvas);
  root->Stretch();
  // The HUD and the controller need each other: the HUD starts and leaves the level through
  // gameController, and the controller gets its screen here, since BuildWorld ran without one.
  auto* hud = root->GetGameObject().AddComponent<DigLevelHud>();
  hud->gameController = &controller;
  hud->isMobile = options.isMobile;
  controller.gameUI = hud;
  Transform& screen = root->GetTransform();

  // The joystick area first, so every button lies over it (it starts hidden). Top: the
  // leave button (in the joystick area, so it goes when the level ends), the level with
  // its progress bar, the coins.
  RectTransform* area = BuildJoystick(screen, hud, input);
  BuildLeaveButton(area->GetTransform(), hud);
  BuildLevelPlate(screen, hud);
  BuildCoinCounter(screen, root->GetGameObject(), hud);
  BuildOffscreenPointers(screen, controller);
  // The follow and the framing were put on the same rig object, so one leads to the other. The
  // framing gets the canvas this screen lies on; if the rig is gone or has no framing, the step is
  // skipped.
  if (SmoothFollow* follow = controller.cameraFollow.Get())
    if (auto* framing = follow->GetGameObject().GetComponent<DigFraming>())
      framing->hud = canvas.GetGameObject().GetComponent<UICanvas>();
  // A hand that drags on a phone, the arrow keys elsewhere.
  BuildSteerHints(screen, hud);

  // Has to be under the screen's root, because it finds the HUD by searching upward from its
  // parent. It needs the same controls that the joystick writes to, or the first steering would go
  // unseen.
  GameObject* starter = GameObject::Create("GameStarter", &screen);
  starter->AddComponent<JoystickGameStarter>()->inputControls = &input;

  // Hidden last, once the parts are in place. Showing it goes through DigLevelHud::Show, which
  // also starts the level.
  root->GetGameObject().SetActive(false);
  return hud;
}

// Builds the card with its texts still to be filled in: LevelResultsUI::Show sets the title and
// coins when the screen opens. The fader may be null, and then continue saves the profile without
// a fade.
LevelResultsUI* LevelSceneBuilder::BuildResults(Transform& canvas, DigLevelController& controller,
                                                SceneFaderUI* fader) {
  RectTransform* root = RectTransform::Create("ResultsScreen", &canvas);
  root->Stretch();
  // A dark, half transparent image over the full screen dims the level behind the card.
  root->GetGameObject().AddComponent<Image>()->color = Color(0.05f, 0.03f, 0.02f, 0.55f);
  auto* results = root->GetGameObject().AddComponent<LevelResultsUI>();
  results->gameController = &controller;
  results->fader = fader;
  Transform& screen = root->GetTransform();

  Image* card =
      UIKit::Panel("Card", screen, {0.5f, 0.5f}, {0, 40}, {580, 520}, UIKit::NAVY_TOP, UIKit::NAVY_BOTTOM, 48, 6);
  Transform& body = card->GetGameObject().GetTransform();
  RectTransform* titleRect = UIKit::Rect("Title", body, {0.5f, 1}, {0, -80}, {520, 90});
  // The win text is just a starting value. Giving the label a key lets Show find a Localize on it
  // and swap in the key for a win, a loss or a level given up.
  results->titleLabel = UIKit::Label("TitleLabel", titleRect->GetTransform(), "result_win", 52, UIKit::GOLD);
  RectTransform* earnedRect = UIKit::Rect("Earned", body, {0.5f, 0.5f}, {0, 50}, {520, 56});
  UIKit::Label("EarnedLabel", earnedRect->GetTransform(), "coins_earned", 36, UIKit::CREAM);
  RectTransform* coinsRect = UIKit::Rect("Coins", body, {0.5f, 0.5f}, {0, -20}, {520, 84});
  results->coinsLabel = UIKit::Label("CoinsLabel", coinsRect->GetTransform(), "", 64, UIKit::GOLD);
  UIKit::ButtonParts next = UIKit::MakeButton("ContinueButton", body, {0.5f, 0}, {0, 90}, {400, 116}, "continue", 48,
                                              UIKit::GREEN_TOP, UIKit::GREEN_BOTTOM, UIKit::CREAM);
  // Pressing it more than once is harmless, since OnContinueClick acts on the first press alone.
  // The button lies under the object that owns the results, so the captured pointer lasts as long
  // as it does.
  next.button->onClick.AddListener([results] { results->OnContinueClick(); });
  root->GetGameObject().SetActive(false);
  return results;
}

}  // namespace ow::game
