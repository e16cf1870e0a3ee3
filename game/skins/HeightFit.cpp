/*
 * Recomputes the scale on each late update, so a resized rect is followed.
 */
#include "game/skins/HeightFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace ow::game {

void HeightFit::LateUpdate(float /*dt*/) {
  auto* rect = GetComponent<RectTransform>();
  if (!rect || neededHeight <= 0) return;
  // A height of 600 for 800 needed gives 0.75; the floor of 0.1 keeps the scale positive.
  const float scale = std::clamp(rect->LocalRect().height / neededHeight, 0.1f, 1.0f);
  if (GetTransform().LocalScale().x != scale) GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace ow::game
