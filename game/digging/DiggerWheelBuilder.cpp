/*
 * Assembles the player's wheel from code. The root carries the solid hub, the steering and the
 * head, while a child spinner carries the rim and the ring of slots, so the ring can turn while
 * the head stays upright. The components are wired to each other and to the context's services
 * here, and the wheel stays still until its game start. Pickaxe models are built separately, one
 * for each mount to be filled.
 */
#include "game/digging/DiggerWheelBuilder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/context/GameContext.h"
#include "game/digging/BrickExploder.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/HeadLook.h"
#include "game/digging/MoveableBody2D.h"
#include "game/digging/PickaxeIngame.h"
#include "game/digging/SimpleRotationAnimation.h"
#include "game/digging/WeaponOverheatAnimation.h"
#include "game/digging/WeaponVisual.h"

namespace ow::game {

namespace {
// Each call makes a material of its own, so recolouring one part leaves the others alone. The
// object owns the returned renderer.
MeshRenderer* AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, Color color) {
  auto* renderer = object.AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->SetSharedMaterial(std::make_shared<Material>(color));
  return renderer;
}

GameObject* Part(const char* name, Transform& parent, Vector3 at) {
  GameObject* part = GameObject::Create(name, &parent);
  part->GetTransform().SetLocalPosition(at);
  return part;
}

// The default skin's face: a round yellow head, two eyes with pupils, a grin and a
// miner's helmet with its lamp. Faces toward the camera (negative z).
void BuildFace(Transform& head) {
  AddMesh(*Part("Face", head, {0, 0, 0}), Mesh::Disc(0.55f, 40), Color::FromHex(0xF2C14EFF));
  for (float side : {-1.0f, 1.0f}) {
    GameObject* eye = Part(side < 0 ? "EyeL" : "EyeR", head, {side * 0.2f, 0.08f, -0.02f});
    AddMesh(*eye, Mesh::Disc(0.12f, 20), Color::White());
    // The pupil is a child of the eye, so its depth in head space is -0.02 - 0.01 = -0.03, in
    // front of the white.
    AddMesh(*Part("Pupil", eye->GetTransform(), {0, 0, -0.01f}), Mesh::Disc(0.055f, 16), Color::FromHex(0x2B1D14FF));
  }
  GameObject* mouth = Part("Mouth", head, {0, -0.22f, -0.02f});
  AddMesh(*mouth, Mesh::Box({0.3f, 0.06f, 0.01f}), Color::FromHex(0x7A2E1FFF));
  GameObject* helmet = Part("Helmet", head, {0, 0.42f, -0.03f});
  AddMesh(*helmet, Mesh::Box({0.9f, 0.22f, 0.05f}), Color::FromHex(0xE8742CFF));
  AddMesh(*Part("Lamp", helmet->GetTransform(), {0, 0.02f, -0.03f}), Mesh::Disc(0.08f, 16), Color::FromHex(0xFFF6C8FF));
}
}  // namespace

GameObject* DiggerWheelBuilder::Build(GameContext& context, InputControls* input, Transform* parent) {
  GameObject* root = GameObject::Create("DiggerWheel", parent);
  root->SetLayer(PLAYER_LAYER);
  // A dynamic body, so the blocks stop the hub until the pickaxes have broken them.
  auto* body = root->AddComponent<Rigidbody2D>();
  body->bodyType = Rigidbody2D::BodyType::Dynamic;
  body->gravityScale = 0;
  // Contacts must not turn the root, or the head would tilt with it; the spin belongs to the
  // spinner child.
  body->freezeRotation = true;
  auto* hub = root->AddComponent<CircleCollider2D>();
  hub->radius = 0.55f;

  auto* mover = root->AddComponent<MoveableBody2D>();
  mover->rb = body;
  mover->inputControls = input;
  mover->movementSpeed = 4;

  GameObject* spinner = GameObject::Create("Spinner", &root->GetTransform());
  spinner->SetLayer(PLAYER_LAYER);
  // The spinner's own kinematic body gives each turning slot trigger a body of its own
  // that follows it; as shapes of the wheel's body they would be rebuilt every step.
  spinner->AddComponent<Rigidbody2D>()->bodyType = Rigidbody2D::BodyType::Kinematic;
  auto* rotator = spinner->AddComponent<SimpleRotationAnimation>();
  rotator->SetEnabled(false);
  // The rim lies at z 0.1, behind the slots at 0, because the camera looks from negative z.
  AddMesh(*Part("Rim", spinner->GetTransform(), {0, 0, 0.1f}), Mesh::Disc(RING_RADIUS * 0.8f, 48),
          Color::FromHex(0x5B4636FF));

  auto* wheel = root->AddComponent<DiggerWheel>();
  wheel->rotator = rotator;
  // The wheel keeps a plain pointer, so the catalogue must outlive it.
  wheel->db = &context.Get<PickaxesDB>();
  for (int i = 0; i < SLOT_COUNT; ++i) {
    float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / SLOT_COUNT;
    GameObject* slot = GameObject::Create("Slot" + std::to_string(i), &spinner->GetTransform());
    slot->SetLayer(PLAYER_LAYER);
    Transform& t = slot->GetTransform();
    t.SetLocalPosition({std::cos(angle) * RING_RADIUS, std::sin(angle) * RING_RADIUS, 0});
    // Turns the slot so that its local up points away from the hub. Slot 0, at angle 0, sits at
    // (1.1, 0) and is turned by -90 degrees; a slot at 90 degrees sits at (0, 1.1) and is not
    // turned.
    t.SetLocalEulerAngles({0, 0, angle * 180.0f / std::numbers::pi_v<float> - 90.0f});
    auto* trigger = slot->AddComponent<BoxCollider2D>();
    // A trigger reports contact without pushing back, so the hub's circle is the wheel's solid
    // shape.
    trigger->isTrigger = true;
    trigger->size = {SLOT_SIZE, SLOT_SIZE};
    auto* pickaxe = slot->AddComponent<PickaxeIngame>();
    pickaxe->brickExploder = &context.Get<BrickExploder>();
    pickaxe->overheatAnimation = &context.Get<WeaponOverheatAnimation>();
    wheel->slots.push_back(pickaxe);
    // As a child of the slot, the mount passes the slot's position and outward turn on to the
    // model placed on it.
    GameObject::Create("Mount", &t);
  }

  GameObject* head = GameObject::Create("Head", &root->GetTransform());
  // Parented to the root rather than the spinner, so the head does not spin, and set nearer the
  // camera than the slots.
  head->GetTransform().SetLocalPosition({0, 0, -0.2f});
  BuildFace(head->GetTransform());
  auto* look = root->AddComponent<HeadLook>();
  look->head = &head->GetTransform();
  look->input = input;
  return root;
}

GameObject* DiggerWheelBuilder::BuildPickaxeModel(int weaponId, Color headColor, Transform* mount) {
  GameObject* model = GameObject::Create("Pickaxe", mount);
  auto* visual = model->AddComponent<WeaponVisual>();
  AddMesh(*Part("Handle", model->GetTransform(), {0, -0.05f, 0}), Mesh::Box({0.07f, 0.5f, 0.07f}),
          Color::FromHex(0x8B5A2BFF));
  GameObject* blade = Part("Blade", model->GetTransform(), {0, 0.2f, 0});
  MeshRenderer* head = AddMesh(*blade, Mesh::BeveledBox({0.5f, 0.12f, 0.1f}, 0.03f), headColor);
  visual->mesh = blade;
  // The record carries the id alone; DiggerWheel::OnGameStart looks up the hit points and damage
  // by that id.
  PickaxeData record;
  record.id = weaponId;
  visual->SetData(record, head->mesh, nullptr);
  return model;
}

}  // namespace ow::game
