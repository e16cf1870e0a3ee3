/*
 * Switches a list of mark objects on or off together, skipping references that resolve to null.
 */
#include "game/ui/ButtonNotificationMark.h"

#include "engine/core/GameObject.h"

namespace ow::game {

void ButtonNotificationMark::ShowNotification(bool value) {
  for (const Ref<GameObject>& mark : notificationMarks) {
    if (GameObject* m = mark.Get()) m->SetActive(value);
  }
}

}  // namespace ow::game
