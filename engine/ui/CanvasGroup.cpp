/*
 * Climbs from an object through its parents, multiplying alpha and combining the flags of enabled
 * groups.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace ow {

CanvasGroup::Effect CanvasGroup::Combined(const GameObject& object) {
  Effect e;
  std::vector<CanvasGroup*> groups;
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    groups.clear();
    t->GetGameObject().GetComponents(groups);
    bool stop = false;
    for (CanvasGroup* g : groups) {
      if (!g->Enabled()) continue;
      e.alpha *= g->alpha;
      e.interactable = e.interactable && g->interactable;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
      stop = stop || g->ignoreParentGroups;
    }
    // Tested after the whole object, so its other groups still count: two with alpha 0.5 give
    // 0.25.
    if (stop) break;
  }
  return e;
}

}  // namespace ow
