/*
 * Keeps listeners, each paired with a life token, and calls them in subscription order; Subscribe
 * and Unsubscribe also drop dead entries.
 */
#include "game/core/ScriptableEvent.h"

#include <algorithm>

namespace ow::game {

void ScriptableEvent::Prune() {
  std::erase_if(_listeners, [](const Entry& e) { return !e.Live(); });
}

void ScriptableEvent::Subscribe(IListener* listener) {
  if (!listener) return;
  Prune();
  if (IsSubscribed(listener)) return;
  _listeners.push_back({listener, listener->_life});
}

void ScriptableEvent::Unsubscribe(IListener* listener) {
  std::erase_if(_listeners, [listener](const Entry& e) { return !e.Live() || e.listener == listener; });
}

bool ScriptableEvent::IsSubscribed(const IListener* listener) const {
  return std::any_of(_listeners.begin(), _listeners.end(),
                     [listener](const Entry& e) { return e.Live() && e.listener == listener; });
}

void ScriptableEvent::Invoke() {
  if (_listeners.empty()) return;
  // OnEvent may change _listeners, so the walk uses a copy; a newly added listener waits for the
  // next Invoke.
  const std::vector<Entry> snapshot = _listeners;
  for (const Entry& entry : snapshot) {
    // The life check comes first: a listener destroyed during the walk must not be
    // compared against, let alone called.
    if (!entry.Live()) continue;
    // Skips a listener that an earlier one unsubscribed during this walk.
    if (!IsSubscribed(entry.listener)) continue;
    entry.listener->OnEvent(*this);
  }
}

}  // namespace ow::game
