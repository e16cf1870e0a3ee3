/*
 * Sets the text, activates the object and starts a timer that deactivates it again.
 */
#include "game/ui/FlyingText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/events/TimerBehaviour.h"

namespace ow::game {

void FlyingText::ShowText(const std::string& value) {
  if (Text* text = label.Get()) text->SetText(value);
  GetGameObject().SetActive(true);
  if (!timerBehaviour) timerBehaviour = GetGameObject().AddComponent<TimerBehaviour>();
  // The callback captures a reference instead of this, so it does nothing if the object is gone
  // when the timer fires.
  Ref<GameObject> self(&GetGameObject());
  timerBehaviour->StartTimer(hideTime, [self] {
    if (GameObject* object = self.Get()) object->SetActive(false);
  });
}

}  // namespace ow::game
