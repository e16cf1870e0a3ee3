/*
 * Refits the object in each LateUpdate, so a resized parent is followed, and writes the scale only
 * when it differs.
 */
#include "game/shop/FitInParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace ow::game {

void FitInParent::LateUpdate(float /*dt*/) {
  Transform* parent = GetTransform().Parent();
  auto* rect = parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
  if (!rect || size.x <= 0 || size.y <= 0) return;
  const Vector2 room = rect->Size();
  // The tighter side decides: 720 x 1280 in a 1280 x 720 parent gives min(1.78, 0.56) = 0.56.
  const float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.1f, 1.0f);
  if (GetTransform().LocalScale().x != scale) GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace ow::game
