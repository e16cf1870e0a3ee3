/*
 * Recomputes one scale for both axes each frame and writes it only when it differs. With the
 * default size, a 1280 by 720 parent gives min(1.78, 0.5625) = 0.5625.
 */
#include "game/wheel/FitToParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace ow::game {

void FitToParent::LateUpdate(float /*dt*/) {
  Transform* parent = GetTransform().Parent();
  auto* parentRect = parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
  if (!parentRect || size.x <= 0 || size.y <= 0) return;
  const Vector2 room = parentRect->Size();
  // The floor of 0.01 keeps an empty parent from scaling to zero.
  const float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.01f, 1.0f);
  if (GetTransform().LocalScale().x != scale) GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace ow::game
