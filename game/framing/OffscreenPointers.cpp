/*
 * Places arrows near the canvas's edges that point to blocks outside the screen, at most one per
 * direction. PlaceArrows projects the active blocks, sorts those off the screen into sectors by
 * Direction, keeps the nearest of each sector and has Place work out the arrow's position and
 * angle. LateUpdate does this each frame, except when frames are drawn on demand and no screenshot
 * is pending; it then marks the arrows stale, and Shown catches up when asked.
 */
#include "game/framing/OffscreenPointers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Systems.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UICanvas.h"

namespace ow::game {

int OffscreenPointers::Direction(Vector2 target, Vector2 size) {
  Vector2 d{target.x - size.x * 0.5f, target.y - size.y * 0.5f};
  float angle = std::atan2(d.y, d.x) * Mathf::RAD2DEG;  // -180..180, 0 to the right
  // The added 22.5 centres each 45-degree sector on its direction, and 360 keeps the value
  // positive for the remainder. An angle of 45 gives 427.5 / 45 = 9.5, so 9, which is sector 1 of
  // eight; -180 and 180 both land in sector 4.
  int sector = static_cast<int>(std::floor((angle + 360 + 22.5f) / 45)) % DIRECTIONS;
  return sector;
}

// Example: size 100 by 200, edge 10 and topEdge 30 give a box from (10, 10) to (90, 170) with its
// centre at (50, 90). For a target at (210, 90), d is (160, 0) and t is 40 / 160 = 0.25, so the
// arrow sits at (90, 90), turned -90 degrees.
std::optional<OffscreenPointers::Placement> OffscreenPointers::Place(Vector2 target, Vector2 size, float edge,
                                                                     float topEdge) {
  if (target.x >= 0 && target.x <= size.x && target.y >= 0 && target.y <= size.y) return std::nullopt;
  // From the centre of the box the arrows keep to, toward the target, out to that box.
  Vector2 lo{edge, edge}, hi{size.x - edge, size.y - topEdge};
  // Margins wider than the canvas collapse the box to the middle: width 15 with edge 10 gives 7.5
  // for both sides.
  if (hi.x < lo.x) lo.x = hi.x = size.x * 0.5f;
  if (hi.y < lo.y) lo.y = hi.y = size.y * 0.5f;
  Vector2 centre{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
  Vector2 d{target.x - centre.x, target.y - centre.y};
  float t = std::numeric_limits<float>::max();
  if (d.x > 0) t = std::min(t, (hi.x - centre.x) / d.x);
  if (d.x < 0) t = std::min(t, (lo.x - centre.x) / d.x);
  if (d.y > 0) t = std::min(t, (hi.y - centre.y) / d.y);
  if (d.y < 0) t = std::min(t, (lo.y - centre.y) / d.y);
  // t is still at its maximum only when the target is exactly at the centre, where no side limits
  // it.
  if (t == std::numeric_limits<float>::max()) t = 0;
  t = std::min(t, 1.0f);
  Placement placement;
  placement.at = {centre.x + d.x * t, centre.y + d.y * t};
  // Zero degrees is straight up, hence the swapped arguments with x negated.
  placement.degrees = std::atan2(-d.x, d.y) * Mathf::RAD2DEG;
  return placement;
}

int OffscreenPointers::Shown() {
  if (_stale) PlaceArrows();
  return _shown;
}

void OffscreenPointers::LateUpdate(float /*dt*/) {
  // A frame nobody draws needs no arrows: projecting every block was a tenth of a
  // simulation's time.
  const RenderSystem* render = FindSystem<RenderSystem>();
  if (render && render->drawOnDemand && !render->HasPendingScreenshot()) {
    _stale = true;
    return;
  }
  PlaceArrows();
}

void OffscreenPointers::PlaceArrows() {
  _stale = false;
  const Camera* camera = Camera::Main();
  const UICanvas* canvas = GetGameObject().GetComponentInParent<UICanvas>();
  GameObject* root = blocks.Get();
  std::array<std::optional<Vector2>, DIRECTIONS> nearest;
  std::array<float, DIRECTIONS> best{};
  Vector2 size = canvas ? canvas->Size() : Vector2{};
  // Without a camera, canvas or block root, nearest stays empty and the loop below hides the
  // arrows.
  if (camera && canvas && root) {
    Vector2 middle{size.x * 0.5f, size.y * 0.5f};
    // What shows anywhere on the screen needs no arrow, beside the canvas's frame too.
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    const Camera::ScreenProjector toScreen = camera->ScreenProjection();
    for (Transform* child : root->GetTransform().Children()) {
      if (!child->GetGameObject().ActiveSelf()) continue;
      Vector3 screen = toScreen(child->Position());
      // Such a point is not in front of the camera, so its x and y are not used.
      if (screen.z <= 0) continue;
      if (screen.x >= 0 && screen.x <= width && screen.y >= 0 && screen.y <= height) continue;
      Vector2 p = canvas->ScreenToCanvas({screen.x, screen.y});
      int direction = Direction(p, size);
      float far = (p - middle).SqrMagnitude();
      auto slot = static_cast<size_t>(direction);
      // best means something only once nearest is set, so that is tested first. Squared distances
      // give the same order as true ones.
      if (!nearest[slot] || far < best[slot]) {
        nearest[slot] = p;
        best[slot] = far;
      }
    }
  }
  _shown = 0;
  for (size_t i = 0; i < arrows.size(); ++i) {
    RectTransform* arrow = arrows[i].Get();
    if (!arrow) continue;
    std::optional<Placement> placement;
    // Place can still return none when the point falls within the canvas; the arrow is then
    // hidden, as for an empty sector.
    if (nearest[i]) placement = Place(*nearest[i], size, edge, topEdge);
    GameObject& object = arrow->GetGameObject();
    if (object.ActiveSelf() != placement.has_value()) object.SetActive(placement.has_value());
    if (!placement) continue;
    ++_shown;
    // The arrow's rect is anchored at the canvas's lower left.
    arrow->SetAnchoredPosition(placement->at);
    arrow->GetTransform().SetLocalEulerAngles({0, 0, placement->degrees});
  }
}

}  // namespace ow::game
