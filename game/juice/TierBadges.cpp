/*
 * Each frame looks up what rests in each board cell and places, sizes or hides that cell's badge
 * to match. TierAt answers 0 for whatever gets no badge, and a missing board or camera hides them
 * too. _shown keeps the number last written, so a label's text is set only when it changes.
 */
#include "game/juice/TierBadges.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/digging/WeaponVisual.h"
#include "game/merge/MergeController.h"

namespace ow::game {

namespace {
int TierAt(const MergeController& board, int cell) {
  GameObject* object = board.ObjectAt(cell);
  Transform* place = board.grid[static_cast<size_t>(cell)];
  if (!object || !place || !object->ActiveSelf()) return 0;
  // Held: the pickaxe has left its cell's anchor for the finger.
  Transform* anchor = place->ChildCount() > 0 ? place->GetChild(0) : place;
  if (object->GetTransform().Parent() != anchor) return 0;
  const auto* visual = object->GetComponent<WeaponVisual>();
  return visual ? visual->WeaponId() : 0;
}
}  // namespace

void TierBadges::LateUpdate(float /*dt*/) {
  Camera* camera = Camera::Main();
  for (int cell = 0; cell < CELLS; ++cell) {
    GameObject* badge = badges[static_cast<size_t>(cell)];
    if (!badge) continue;
    const int tier = board && camera ? TierAt(*board, cell) : 0;
    badge->SetActive(tier > 0);
    if (tier <= 0) {
      // Forgetting the number makes the label be written again when the badge returns.
      _shown[static_cast<size_t>(cell)] = 0;
      continue;
    }
    if (tier != _shown[static_cast<size_t>(cell)]) {
      if (Text* label = labels[static_cast<size_t>(cell)]) label->SetText(std::to_string(tier));
      _shown[static_cast<size_t>(cell)] = tier;
    }
    // A tier above 0 means that TierAt found this cell and that the camera exists, so neither is
    // checked again.
    const Vector3 centre = board->grid[static_cast<size_t>(cell)]->Position();
    const Vector3 at = camera->WorldToScreenPoint(centre + CORNER);
    badge->GetTransform().SetPosition({at.x, at.y, 0});
    // The cell's width in pixels over the canvas's pixels per unit.
    const float pixels = (camera->WorldToScreenPoint(centre + Vector3{MergeController::CELL_SIZE * 0.5f, 0, 0}) -
                          camera->WorldToScreenPoint(centre - Vector3{MergeController::CELL_SIZE * 0.5f, 0, 0}))
                             .Magnitude();
    const Transform* parent = badge->GetTransform().Parent();
    const float perUnit = parent ? parent->LossyScale().x : 1;
    // A cell 200 pixels wide at 2 pixels per canvas unit is 100 units, so the badge is scaled to
    // 100 / 125 = 0.8; below 50 or above 150 units the limits hold.
    const float scale = perUnit > 0 ? std::clamp(pixels / perUnit / BUILT_FOR_CELL, 0.4f, 1.2f) : 1;
    badge->GetTransform().SetLocalScale({scale, scale, 1});
  }
}

}  // namespace ow::game
