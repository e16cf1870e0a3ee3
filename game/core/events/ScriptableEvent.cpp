#include "game/core/events/ScriptableEvent.h"

#include <algorithm>

namespace ow::game {

void ScriptableEvent::Subscribe(IListener* listener) {
  if (!listener) return;
  // Entries of listeners destroyed without unsubscribing are dropped here.
  std::erase_if(_listeners, [](const Ref<IListener>& ref) { return !ref; });
  if (!IsSubscribed(listener)) _listeners.emplace_back(listener);
}

void ScriptableEvent::Unsubscribe(IListener* listener) {
  std::erase_if(_listeners, [listener](const Ref<IListener>& ref) { return !ref || ref.Get() == listener; });
}

bool ScriptableEvent::IsSubscribed(const IListener* listener) const {
  return std::any_of(_listeners.begin(), _listeners.end(),
                     [listener](const Ref<IListener>& ref) { return ref.Get() == listener; });
}

void ScriptableEvent::Invoke() {
  if (_listeners.empty()) return;
  const std::vector<Ref<IListener>> snapshot = _listeners;
  for (const Ref<IListener>& ref : snapshot) {
    // A listener destroyed during the walk reads empty; one unsubscribed is skipped.
    IListener* listener = ref.Get();
    if (listener && IsSubscribed(listener)) listener->OnEvent(*this);
  }
}

}  // namespace ow::game
