#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Scene.h"
#include "game/art/PickaxeArt.h"

namespace ow {
class GameObject;
class Sprite;
class Texture;
class Transform;
}  // namespace ow

namespace ow::game {

class WeaponVisual;

// The merge board's look, drawn in code in the digging art's style: the pool templates
// (a pickaxe model, a wrapped gift box with a ribbon and a bow), the board's tiles and
// the two highlight markers. As a data asset it keeps one pickaxe model per tier, made
// on first need and shared by every pickaxe of that tier.
class MergeArt {
 public:
  static constexpr float HALO_SIZE = 1.5f;
  static constexpr int ICON_SIZE = 128;

  const PickaxeLook& Look(const PickaxeData& data);
  // A flat picture of the tier's model for the interface, made once per tier.
  std::shared_ptr<Texture> Icon(const PickaxeData& data);
  // Shows `data` on a pickaxe object made by PickaxeTemplate: model, material, halo.
  void Dress(GameObject& pickaxe, const PickaxeData& data);

  // A root with WeaponVisual; its "Mesh" child carries the model, its "Halo" child the
  // glow of the top tiers. The handle runs along +y from the root, as the wheel holds it.
  static Template PickaxeTemplate();
  // A root whose "Box" child carries GiftBoxFx, its "Body" and its "Top" (the lid).
  static Template GiftBoxTemplate();
  // A board tile of CELL_SIZE, `light` for the checker's lighter squares.
  static GameObject* Tile(Transform& parent, bool light);
  static GameObject* CellHighlight(Transform* parent);
  static GameObject* SlotHighlight(Transform* parent);

 private:
  std::unordered_map<int, PickaxeLook> _looks;
  std::unordered_map<int, std::shared_ptr<Texture>> _icons;
  std::shared_ptr<Sprite> _halo;
};

}  // namespace ow::game
