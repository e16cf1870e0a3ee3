/*
 * Flattens the active canvases into one front-to-back list of graphics and answers point queries
 * from it. Collect walks each canvas depth first, handing group blocking and the innermost mask
 * down by value, so one branch cannot affect its siblings. Hit then takes the first listed graphic
 * that passes its masks and its own test. Both lists hold raw pointers, so Collect must run again
 * before Hit once anything in them is destroyed.
 */
#include "engine/ui/RaycastTargets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

namespace ow {

namespace {

struct WalkState {
  bool blocksRaycasts = true;
  int mask = -1;
};

}  // namespace

void RaycastTargets::Collect() {
  _masks.clear();
  _targets.clear();
  std::vector<Target> canvasTargets;
  auto walk = [&](auto& self, GameObject& object, WalkState state) -> void {
    if (!object.ActiveInHierarchy()) return;
    bool groupsStop = false;
    for (const auto& c : object.Components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || !g->Enabled()) continue;
      // Only the first such group on an object drops the inherited state; a second one cannot undo
      // what the first has set.
      if (g->ignoreParentGroups && !groupsStop) {
        state.blocksRaycasts = true;
        groupsStop = true;
      }
      state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
    for (const auto& c : object.Components()) {
      auto* mask = dynamic_cast<RectMask2D*>(c.get());
      if (!mask || !mask->Enabled()) continue;
      if (auto* rect = object.GetComponent<RectTransform>()) {
        _masks.push_back({rect, state.mask});
        // Masks link by index rather than address, which stays valid as the vector grows.
        state.mask = static_cast<int>(_masks.size()) - 1;
      }
    }
    if (state.blocksRaycasts)
      for (const auto& c : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic && graphic->Enabled()) canvasTargets.push_back({graphic, state.mask});
      }
    for (Transform* child : object.GetTransform().Children()) self(self, child->GetGameObject(), state);
  };
  std::vector<UICanvas*> canvases = UICanvas::ActiveCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    canvasTargets.clear();
    walk(walk, (*it)->GetGameObject(), WalkState{});
    // The walk lists parents before children, so A with children B and C is stored as C, B, A.
    _targets.insert(_targets.end(), canvasTargets.rbegin(), canvasTargets.rend());
  }
}

Graphic* RaycastTargets::Hit(Vector2 screen) const {
  for (const Target& target : _targets) {
    // Read at query time, so switching this flag needs no new Collect.
    if (!target.graphic->raycastTarget) continue;
    bool clipped = false;
    for (int m = target.mask; m >= 0 && !clipped; m = _masks[static_cast<size_t>(m)].parent)
      clipped = !_masks[static_cast<size_t>(m)].rect->ScreenRect().Contains(screen);
    if (!clipped && target.graphic->HitTest(screen)) return target.graphic;
  }
  return nullptr;
}

}  // namespace ow
