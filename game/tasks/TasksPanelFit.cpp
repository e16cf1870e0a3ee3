#include "game/tasks/TasksPanelFit.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace ow::game {

void TasksPanelFit::LateUpdate(float /*dt*/) {
  if (!screen || !panel) return;
  // Centred, so what reaches out above it needs the same room below.
  const float needed = panel->SizeDelta().y + 2 * (reach + MARGIN);
  const Vector2 room = screen->Size();
  const float wide = panel->SizeDelta().x + 2 * MARGIN;
  if (needed <= 0 || wide <= 0 || room.x <= 0 || room.y <= 0) return;
  const float scale = std::min({1.0f, room.y / needed, room.x / wide});
  Transform& t = panel->GetTransform();
  if (t.LocalScale().x != scale) t.SetLocalScale({scale, scale, 1});
  // Centred in the room left, rather than at its upright place under the coin counter.
  const Vector2 at = scale < 1 ? Vector2{0, 0} : Vector2{0, -46};
  if (panel->AnchoredPosition() != at) panel->SetAnchoredPosition(at);
}

}  // namespace ow::game
