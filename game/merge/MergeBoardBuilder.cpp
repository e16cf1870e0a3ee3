/*
 * Assembles the lobby's merge board in the scene and wires the controller and start-up component
 * to it. Build first makes the places, ground plane, held-pickaxe container and markers, then
 * gives the pools their templates, and last fills in a controller on an inactive object.
 * Activating that object is the final step, because the controller loads the saved board as it
 * wakes and needs the places, pools and catalogues by then. The components keep plain pointers
 * into the context, which therefore has to outlive them.
 */
#include "game/merge/MergeBoardBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/PlaneCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/context/GameContext.h"
#include "game/core/events/ScriptableEvents.h"
#include "game/core/events/SingletonUpdater.h"
#include "game/core/profile/PlayerData.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/InputControls.h"
#include "game/digging/PickaxeIngame.h"
#include "game/merge/MergeArt.h"
#include "game/merge/MergeEvents.h"
#include "game/merge/MergePools.h"
#include "game/merge/MergeSystem.h"
#include "game/merge/MergeTouchArea.h"
#include "game/offline/PlayerOfflineCoins.h"

namespace ow::game {

namespace {
constexpr Color BOARD_PLATE = Color::FromHex(0x6B4A2EFF);
constexpr Color BOARD_RIM = Color::FromHex(0x4A3220FF);

void AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, Color color) {
  auto* renderer = object.AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->SetSharedMaterial(std::make_shared<Material>(color));
}

// The lobby's start-up, run when the controller's object wakes.
MergeSystem* AddStartUp(GameObject& object, GameContext& context, MergePools& pools, MergeController* controller) {
  auto* system = object.AddComponent<MergeSystem>();
  system->weaponsPool = &pools.weapons;
  system->giftBoxesPool = &pools.giftBoxes;
  system->mergeController = controller;
  system->playerInput = &context.Get<InputControls>();
  system->playerOfflineCoins = &context.Get<PlayerOfflineCoins>();
  return system;
}
}  // namespace

MergeBoardParts MergeBoardBuilder::Build(GameObject& wheel, GameContext& context, Vector3 centre,
                                         Transform* touchParent, Transform* lobbyUI) {
  MergeBoardParts board;
  board.root = GameObject::Create("MergeBoard");
  Transform& root = board.root->GetTransform();
  root.SetPosition(centre);

  // The board's wooden plate behind the tiles.
  float plate = MergeController::CELL_SIZE * MergeController::COLUMNS + 0.35f;
  // With three columns of 1.6 the rim is 5.15 wide and the inner plate 4.95, leaving a border of
  // 0.1 on each side. The inner plate's front lies at z 0.17, just ahead of the rim's at 0.2, so
  // it is not hidden.
  GameObject* rim = GameObject::Create("Plate", &root);
  rim->GetTransform().SetLocalPosition({0, 0, 0.3f});
  AddMesh(*rim, Mesh::BeveledBox({plate, plate, 0.2f}, 0.12f), BOARD_RIM);
  GameObject* inner = GameObject::Create("PlateTop", &rim->GetTransform());
  inner->GetTransform().SetLocalPosition({0, 0, -0.08f});
  AddMesh(*inner, Mesh::BeveledBox({plate - 0.2f, plate - 0.2f, 0.1f}, 0.08f), BOARD_PLATE);

  for (int row = 0; row < MergeController::ROWS; ++row) {
    for (int column = 0; column < MergeController::COLUMNS; ++column) {
      // Row 0 is the bottom row and index 4 (row 1, column 1) the centre. The controller's PlaceAt
      // counts columns and rows from the lower left corner too, so both must keep this order.
      int index = row * MergeController::COLUMNS + column;
      GameObject* cell = GameObject::Create("Cell" + std::to_string(index), &root);
      cell->GetTransform().SetLocalPosition({(static_cast<float>(column) - 1) * MergeController::CELL_SIZE,
                                             (static_cast<float>(row) - 1) * MergeController::CELL_SIZE, 0});
      // The content anchor must be the cell's first child.
      Transform& content = GameObject::Create("Content", &cell->GetTransform())->GetTransform();
      content.SetLocalPosition(CELL_ANCHOR);
      // The size and turn belong to the anchor, so content placed under it with an identity local
      // transform takes them on.
      content.SetLocalScale(Vector3::One() * CELL_SCALE);
      content.SetLocalEulerAngles(CELL_TURN);
      // Added after the anchor: the controller parents content to a cell's first child, and a tile
      // in that position would take the anchor's role.
      MergeArt::Tile(cell->GetTransform(), (row + column) % 2 == 0);
      board.places[static_cast<size_t>(index)] = &cell->GetTransform();
    }
  }
  // Wheel slots follow the cells in the index order. Without a DiggerWheel, or with fewer slots
  // than the limit, the remaining places stay null and the controller skips them when it loads.
  if (auto* digger = wheel.GetComponent<DiggerWheel>()) {
    for (size_t k = 0; k < digger->slots.size() && k < PlayerData::MAX_EQUIPPED_WEAPONS; ++k)
      board.places[static_cast<size_t>(MergeController::FIELD_SIZE) + k] = &digger->slots[k]->GetTransform();
  }

  // One endless plane facing the camera through board and wheel; the ray finds the
  // finger's point on it.
  GameObject* ground = GameObject::Create("MergeGround");
  ground->SetLayer(LayerMask::NameToLayer(MergeController::GROUND_LAYER));
  // The plane stays at the world origin whatever `centre` is. Being endless it needs no centring;
  // its depth decides where the pointer's ray ends.
  ground->GetTransform().SetPosition({0, 0, 0});
  ground->GetTransform().SetEulerAngles({-90, 0, 0});
  ground->AddComponent<PlaneCollider>();
  board.ground = &ground->GetTransform();

  GameObject* container = GameObject::Create("CurrentObjContainer");
  // The controller moves the container to the pointer's hit point and parents the raised pickaxe
  // to this first child, so offset, size and turn hold while it is carried.
  GameObject* held = GameObject::Create("Held", &container->GetTransform());
  held->GetTransform().SetLocalPosition(HELD_OFFSET);
  held->GetTransform().SetLocalScale(Vector3::One() * HELD_SCALE);
  held->GetTransform().SetLocalEulerAngles(CELL_TURN);
  board.container = &container->GetTransform();

  // The markers get no parent, since the controller moves them in world space between cells and
  // wheel slots.
  GameObject* cellMark = MergeArt::CellHighlight(nullptr);
  GameObject* slotMark = MergeArt::SlotHighlight(nullptr);

  auto& pools = context.Get<MergePools>();
  // The templates must be in place before the controller wakes, because loading the board takes
  // pickaxes and gift boxes from these pools.
  pools.weapons.objectTemplate = MergeArt::PickaxeTemplate();
  pools.giftBoxes.objectTemplate = MergeArt::GiftBoxTemplate();

  Scene& scene = board.root->GetScene();
  if (!scene.FindComponent<SingletonUpdater>(true))
    GameObject::Create("SingletonUpdater")->AddComponent<SingletonUpdater>();

  // Inactive until wired: outside a scene build a component wakes as soon as it is added.
  GameObject* controllerObject = GameObject::Create("MergeController");
  controllerObject->SetActive(false);
  auto* controller = controllerObject->AddComponent<MergeController>();
  controller->playerData = &context.Get<PlayerData>();
  controller->skillsData = &context.Get<PlayerSkillsData>();
  controller->pickaxesDB = &context.Get<PickaxesDB>();
  controller->weaponsPool = &pools.weapons;
  controller->giftboxPool = &pools.giftBoxes;
  controller->art = &context.Get<MergeArt>();
  // Assigned after the loops above have filled `places`; entries added to board.places later would
  // not reach the controller.
  controller->grid = board.places;
  controller->playerT = &wheel.GetTransform();
  controller->currentObjContainer = board.container;
  controller->cellHighlight = &cellMark->GetTransform();
  controller->invSlotHighlight = &slotMark->GetTransform();
  controller->onGridChange = &ScriptableEvents::Get(MergeEvents::GRID_CHANGE);
  controller->onNewMaxWeapon = &ScriptableEvents::Get(MergeEvents::NEW_MAX_WEAPON);
  controller->onGiftBoxClick = &ScriptableEvents::Get(MergeEvents::GIFT_BOX_CLICK);
  controller->onGiftBoxOpen = &ScriptableEvents::Get(MergeEvents::GIFT_BOX_OPEN);
  controller->lobbyUI = lobbyUI;
  board.controller = controller;

  if (touchParent) {
    RectTransform* area = RectTransform::Create("MergeTouchArea", touchParent);
    area->Stretch();
    area->GetGameObject().GetTransform().SetAsFirstSibling();
    area->GetGameObject().AddComponent<Image>()->color = Color::Clear();
    area->GetGameObject().AddComponent<MergeTouchArea>()->mergeController = controller;
  }

  // Added while the object is still inactive, so the start-up component has its pools, input and
  // controller before it wakes.
  board.system = AddStartUp(*controllerObject, context, pools, controller);
  // Runs the controller's OnAwake, which asserts its wiring and spawns the saved content. Anything
  // it needs has to be set above this line.
  controllerObject->SetActive(true);
  return board;
}

}  // namespace ow::game
