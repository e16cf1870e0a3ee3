/*
 * Subscribes to the events of its entries while enabled and runs the callbacks of those that
 * match.
 */
#include "game/core/events/ScriptableEventsListener.h"

namespace ow::game {

void ScriptableEventsListener::OnEnable() {
  for (auto& entry : listeners)
    if (entry.targetEvent) entry.targetEvent->Subscribe(this);
}

void ScriptableEventsListener::OnDisable() {
  for (auto& entry : listeners)
    if (entry.targetEvent) entry.targetEvent->Unsubscribe(this);
}

// Subscribing twice keeps one subscription, so two entries for one event get a single call here,
// and the loop runs both.
void ScriptableEventsListener::OnEvent(ScriptableEvent& e) {
  // By index: a callback may reconfigure the entries.
  for (size_t i = 0; i < listeners.size(); ++i)
    if (listeners[i].targetEvent == &e) {
      const CallbackList callback = listeners[i].callback;
      callback.Invoke();
    }
}

}  // namespace ow::game
