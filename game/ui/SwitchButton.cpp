/*
 * Stores the switch state and shows the matching look, skipping a look that is unset.
 */
#include "game/ui/SwitchButton.h"

#include "engine/core/GameObject.h"

namespace ow::game {

void SwitchButton::SetState(bool on) {
  _on = on;
  if (GameObject* look = onObject.Get()) look->SetActive(on);
  if (GameObject* look = offObject.Get()) look->SetActive(!on);
}

}  // namespace ow::game
