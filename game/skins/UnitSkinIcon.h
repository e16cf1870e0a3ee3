#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

// Shows one quarter of the image's texture: the lower right for a face skin, the upper
// left for a theme. While enabled it gives the image's four corners (lower left, upper
// left, upper right, lower right) the coordinates of its table; the tables are in
// texture coordinates with v up, as the art tools give them.
class UnitSkinIcon final : public Component {
 public:
  static constexpr std::array<Vector2, 4> SKIN_UVS = {{{0.5f, 0}, {0.5f, 0.5f}, {1, 0.5f}, {1, 0}}};
  static constexpr std::array<Vector2, 4> THEME_UVS = {{{0, 0.5f}, {0, 1}, {0.5f, 1}, {0.5f, 0.5f}}};

  bool skin = true;  // false: a theme; set through SetSkin once enabled

  void SetSkin(bool value) {
    skin = value;
    if (IsActiveAndEnabled()) ModifyMesh();
  }

  void OnEnable() override { ModifyMesh(); }
  void OnDisable() override;
  // Puts the table of its kind on the image of its object (again after `skin` changes).
  void ModifyMesh();
};

}  // namespace ow::game
