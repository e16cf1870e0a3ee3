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
  GameObject* box = Part("Box", root.GetTransform(), {0, BOX_CENTRE, 0});
  auto* fx = box->AddComponent<GiftBoxFx>();
  GameObject* body = Part("Body", box->GetTransform(), {});
  AddMesh(*Part("Wrap", body->GetTransform(), {0, -0.06f, 0}),
          Mesh::BeveledBox({BOX_SIZE, BOX_SIZE * 0.78f, BOX_SIZE}, 0.05f), WRAP);
  AddMesh(*Part("RibbonV", body->GetTransform(), {0, -0.06f, 0}), Mesh::Box({0.2f, BOX_SIZE * 0.8f, BOX_SIZE + 0.03f}),
          RIBBON);
  AddMesh(*Part("RibbonH", body->GetTransform(), {0, -0.06f, 0}),
          Mesh::Box({BOX_SIZE + 0.03f, 0.12f, BOX_SIZE + 0.03f}), RIBBON);
  GameObject* top = Part("Top", box->GetTransform(), {});
  AddMesh(*Part("Lid", top->GetTransform(), {0, BOX_SIZE * 0.4f, 0}),
          Mesh::BeveledBox({BOX_SIZE + 0.1f, 0.2f, BOX_SIZE + 0.1f}, 0.04f), WRAP_DARK);
  AddMesh(*Part("LidRibbon", top->GetTransform(), {0, BOX_SIZE * 0.4f, 0}), Mesh::Box({0.2f, 0.22f, BOX_SIZE + 0.13f}),
          RIBBON);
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
  GameObject* halo = Part("Halo", root.GetTransform(), {0, 0.75f, 0.3f});
  halo->AddComponent<SpriteRenderer>();
  halo->SetActive(false);
  GameObject* mesh = Part("Mesh", root.GetTransform(), {});
  mesh->AddComponent<MeshRenderer>();
  visual->mesh = mesh;
}

// Draws the model's triangles seen from the front (the camera looks along +z) into a
// square picture, nearest first by a depth buffer, lit by a light from the upper left.
std::shared_ptr<Texture> Rasterise(const Mesh& mesh, int size) {
  auto picture = std::make_shared<Texture>(size, size);
  Bounds bounds = mesh.GetBounds();
  float extent = std::max(bounds.extents.x, bounds.extents.y) * 1.08f;
  if (extent <= 0) return picture;
  float scale = static_cast<float>(size) * 0.5f / extent;
  auto toPixel = [&](Vector3 p) {
    return Vector2{(p.x - bounds.center.x) * scale + static_cast<float>(size) * 0.5f,
                   (bounds.center.y - p.y) * scale + static_cast<float>(size) * 0.5f};
  };
  std::vector<float> depth(static_cast<size_t>(size) * static_cast<size_t>(size), 1e9f);
  Vector3 light = Vector3{-0.4f, 0.6f, -0.7f}.Normalized();
  std::vector<std::uint32_t>& pixels = picture->MutablePixels();
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::array<int, 3> v{mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
    if (std::any_of(v.begin(), v.end(), [&](int i) { return i < 0 || i >= mesh.VertexCount(); })) continue;
    std::array<Vector3, 3> p{};
    std::array<Vector2, 3> s{};
    for (size_t k = 0; k < 3; ++k) {
      p[k] = mesh.positions[static_cast<size_t>(v[k])];
      s[k] = toPixel(p[k]);
    }
    Vector3 normal = Vector3::Cross(p[1] - p[0], p[2] - p[0]).Normalized();
    if (normal.z > 0) continue;  // faces away from the viewer
    Color base = mesh.colors.empty() ? Color::White() : mesh.colors[static_cast<size_t>(v[0])];
    float shade = 0.55f + 0.6f * std::max(0.0f, Vector3::Dot(normal, light));
    Color lit{std::min(1.0f, base.r * shade), std::min(1.0f, base.g * shade), std::min(1.0f, base.b * shade), 1};
    float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
    if (std::abs(area) < 1e-6f) continue;
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        float w0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
        float w1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
        float w2 = 1 - w0 - w1;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
        size_t at = static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x);
        if (z >= depth[at]) continue;
        depth[at] = z;
        pixels[at] = PackColor(lit);
      }
    }
  }
  return picture;
}

}  // namespace

std::shared_ptr<Texture> MergeArt::Icon(const PickaxeData& data) {
  auto found = _icons.find(data.id);
  if (found != _icons.end()) return found->second;
  const PickaxeLook& look = Look(data);
  std::shared_ptr<Texture> icon = look.mesh ? Rasterise(*look.mesh, ICON_SIZE) : std::make_shared<Texture>(1, 1);
  _icons.emplace(data.id, icon);
  return icon;
}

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
  float side = MergeController::CELL_SIZE * 0.92f;
  AddMesh(*tile, Mesh::BeveledBox({side, side, 0.16f}, 0.06f), light ? TILE_LIGHT : TILE_DARK);
  return tile;
}

GameObject* MergeArt::CellHighlight(Transform* parent) {
  GameObject* mark = GameObject::Create("CellHighlight", parent);
  float side = MergeController::CELL_SIZE * 0.96f;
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
