#include "game/skins/UnitSkinIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace ow::game {

void UnitSkinIcon::ModifyMesh() {
  auto* image = GetComponent<Image>();
  if (!image) return;
  const std::array<Vector2, 4>& table = skin ? SKIN_UVS : THEME_UVS;
  std::array<Vector2, 4> uvs;
  // The image's texture rows run down from the top.
  for (std::size_t i = 0; i < uvs.size(); ++i) uvs[i] = {table[i].x, 1 - table[i].y};
  image->vertexUvs = uvs;
}

void UnitSkinIcon::OnDisable() {
  if (auto* image = GetComponent<Image>()) image->vertexUvs.reset();
}

}  // namespace ow::game
