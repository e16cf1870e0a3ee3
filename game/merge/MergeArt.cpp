/*
 * Builds the merge board's pieces from code-made meshes and gives pickaxe objects the look of
 * their tier. The templates make bare objects for the pools; a pooled pickaxe has no model until
 * Dress fills its WeaponVisual and halo. Looks and icons are cached by pickaxe id and the halo
 * sprite is shared, so repeated dressing reuses them. Dress finds the halo child by name, which
 * ties it to BuildPickaxe.
 */
#include "game/merge/MergeArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Textures.h"
#include "game/art/PickaxeIcon.h"
#include "game/digging/WeaponVisual.h"
#include "game/merge/GiftBoxFx.h"
#include "game/merge/MergeController.h"

namespace ow::game {

namespace {

constexpr Color WRAP = Color::FromHex(0xE8405AFF);
constexpr Color WRAP_DARK = Color::FromHex(0xC22E49FF);
constexpr Color RIBBON = Color::FromHex(0xFFD23FFF);
constexpr Color TILE_LIGHT = Color::FromHex(0xC9A27AFF);
constexpr Color TILE_DARK = Color::FromHex(0xAD8661FF);
constexpr Color CELL_MARK = Color::FromHex(0xFFF27A8C);
constexpr Color SLOT_MARK = Color::FromHex(0x7AF0FF8C);

MeshRenderer* AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, Color color) {
  auto* renderer = object.AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->SetSharedMaterial(std::make_shared<Material>(color));
  return renderer;
}

GameObject* Part(const char* name, Transform& parent, Vector3 at, Vector3 euler = {}) {
  GameObject* part = GameObject::Create(name, &parent);
  part->GetTransform().SetLocalPosition(at);
  part->GetTransform().SetLocalEulerAngles(euler);
  return part;
}

// White fading to transparent, so the renderer's colour alone sets the tint. 64 pixels over a
// HALO_SIZE of 1.5 give about 42.7 pixels per unit, which makes the halo 1.5 units wide.
std::shared_ptr<Sprite> HaloSprite() {
  static constexpr int SIZE = 64;
  return Sprite::Create(Textures::RadialGradient(SIZE, Color::White(), Color::White().WithAlpha(0)),
                        static_cast<float>(SIZE) / MergeArt::HALO_SIZE, "PickaxeHalo");
}

// The box stands on the cell's anchor; its own centre is half a box higher, so the box
// turns about its middle when it appears and opens.
constexpr float BOX_SIZE = 0.74f;
constexpr float BOX_CENTRE = 0.45f;

void BuildGiftBox(GameObject& root) {
  // The height is set on this child and not on the root, because the controller resets the root's
  // local position to zero whenever it places a box.
  GameObject* box = Part("Box", root.GetTransform(), {0, BOX_CENTRE, 0});
  auto* fx = box->AddComponent<GiftBoxFx>();
  GameObject* body = Part("Body", box->GetTransform(), {});
  AddMesh(*Part("Wrap", body->GetTransform(), {0, -0.06f, 0}),
          Mesh::BeveledBox({BOX_SIZE, BOX_SIZE * 0.78f, BOX_SIZE}, 0.05f), WRAP);
  AddMesh(*Part("RibbonV", body->GetTransform(), {0, -0.06f, 0}), Mesh::Box({0.2f, BOX_SIZE * 0.8f, BOX_SIZE + 0.03f}),
          RIBBON);
  AddMesh(*Part("RibbonH", body->GetTransform(), {0, -0.06f, 0}),
          Mesh::Box({BOX_SIZE + 0.03f, 0.12f, BOX_SIZE + 0.03f}), RIBBON);
  // The lid and bow hang under their own transform so they can move apart from the body. The wrap
  // ends at about y 0.23 and the lid starts at about 0.20, so the closed box shows no gap.
  GameObject* top = Part("Top", box->GetTransform(), {});
  AddMesh(*Part("Lid", top->GetTransform(), {0, BOX_SIZE * 0.4f, 0}),
          Mesh::BeveledBox({BOX_SIZE + 0.1f, 0.2f, BOX_SIZE + 0.1f}, 0.04f), WRAP_DARK);
  AddMesh(*Part("LidRibbon", top->GetTransform(), {0, BOX_SIZE * 0.4f, 0}), Mesh::Box({0.2f, 0.22f, BOX_SIZE + 0.13f}),
          RIBBON);
  // The two loops mirror each other: the left one sits at x -0.14 turned by +35 degrees, the right
  // one at +0.14 turned by -35.
  for (float side : {-1.0f, 1.0f})
    AddMesh(*Part(side < 0 ? "BowL" : "BowR", top->GetTransform(), {side * 0.14f, BOX_SIZE * 0.6f, -0.05f},
                  {0, 0, side * -35.0f}),
            Mesh::BeveledBox({0.28f, 0.16f, 0.1f}, 0.03f), RIBBON);
  AddMesh(*Part("Knot", top->GetTransform(), {0, BOX_SIZE * 0.58f, -0.08f}),
          Mesh::BeveledBox({0.12f, 0.12f, 0.12f}, 0.03f), Color::FromHex(0xF5B82EFF));
  fx->body = &body->GetTransform();
  fx->top = &top->GetTransform();
}

void BuildPickaxe(GameObject& root) {
  auto* visual = root.AddComponent<WeaponVisual>();
  // Dress looks this child up by the name "Halo". It starts hidden and without a sprite, since a
  // fresh pickaxe has no tier yet.
  GameObject* halo = Part("Halo", root.GetTransform(), {0, 0.75f, 0.3f});
  halo->AddComponent<SpriteRenderer>();
  halo->SetActive(false);
  GameObject* mesh = Part("Mesh", root.GetTransform(), {});
  mesh->AddComponent<MeshRenderer>();
  visual->mesh = mesh;
}

}  // namespace

// The cache is keyed by id alone, so later changes to the data of a known id do not reach its
// icon. The lambda holds its own copy of `data`, as the picture may be made after the caller's
// reference is gone.
std::shared_ptr<Texture> MergeArt::Icon(const PickaxeData& data) {
  auto found = _icons.find(data.id);
  if (found != _icons.end()) return found->second;
  // The interface's one picture of a pickaxe, the same the gift box picker shows.
  std::shared_ptr<Texture> icon =
      Textures::Deferred(ICON_SIZE, ICON_SIZE, [data] { return PickaxeIcon::Make(data, ICON_SIZE); });
  _icons.emplace(data.id, icon);
  return icon;
}

// The returned reference stays valid while other tiers are added, because an unordered_map does
// not move its elements when it grows.
const PickaxeLook& MergeArt::Look(const PickaxeData& data) {
  auto found = _looks.find(data.id);
  if (found == _looks.end()) found = _looks.emplace(data.id, PickaxeArt::Make(data)).first;
  return found->second;
}

void MergeArt::Dress(GameObject& pickaxe, const PickaxeData& data) {
  const PickaxeLook& look = Look(data);
  if (auto* visual = pickaxe.GetComponent<WeaponVisual>()) visual->SetData(data, look.mesh, look.material);
  Transform* haloT = pickaxe.GetTransform().Find("Halo");
  if (!haloT) return;
  bool glows = look.glow.a > 0;
  // Set in both directions: a pooled or merged pickaxe may have worn another tier before, and its
  // old glow must go out.
  haloT->GetGameObject().SetActive(glows);
  if (!glows) return;
  auto* renderer = haloT->GetGameObject().GetComponent<SpriteRenderer>();
  if (!renderer) return;
  if (!_halo) _halo = HaloSprite();
  renderer->sprite = _halo;
  renderer->color = look.glow;
}

Template MergeArt::PickaxeTemplate() { return {"Pickaxe", BuildPickaxe}; }

Template MergeArt::GiftBoxTemplate() { return {"GiftBox", BuildGiftBox}; }

GameObject* MergeArt::Tile(Transform& parent, bool light) {
  GameObject* tile = Part("Tile", parent, {0, 0, 0.12f});
  // With cells of 1.6 the tile is about 1.47 wide, which leaves a gap of about 0.13 to its
  // neighbour. Its front face lies at z 0.04.
  float side = MergeController::CELL_SIZE * 0.92f;
  AddMesh(*tile, Mesh::BeveledBox({side, side, 0.16f}, 0.06f), light ? TILE_LIGHT : TILE_DARK);
  return tile;
}

GameObject* MergeArt::CellHighlight(Transform* parent) {
  GameObject* mark = GameObject::Create("CellHighlight", parent);
  float side = MergeController::CELL_SIZE * 0.96f;
  // Slightly wider than the tile (0.96 of a cell against 0.92), so a rim shows around it. It spans
  // z 0 to 0.04 and so rests on the tile's front face.
  AddMesh(*Part("Glow", mark->GetTransform(), {0, 0, 0.02f}), Mesh::BeveledBox({side, side, 0.04f}, 0.08f), CELL_MARK);
  return mark;
}

GameObject* MergeArt::SlotHighlight(Transform* parent) {
  GameObject* mark = GameObject::Create("SlotHighlight", parent);
  // Along the slot's +y, where the pickaxe stands.
  AddMesh(*Part("Glow", mark->GetTransform(), {0, 0.55f, 0.25f}), Mesh::Disc(0.62f, 32), SLOT_MARK);
  return mark;
}

}  // namespace ow::game
