#include "engine/ui/UIEvent.h"

#include <algorithm>

namespace ow {

int UIEvent::AddListener(Listener listener) {
  int handle = _nextHandle++;
  if (listener) _listeners.push_back({handle, std::move(listener)});
  return handle;
}

void UIEvent::RemoveListener(int handle) {
  _listeners.erase(
      std::remove_if(_listeners.begin(), _listeners.end(), [&](const Entry& e) { return e.handle == handle; }),
      _listeners.end());
}

void UIEvent::RemoveAllListeners() { _listeners.clear(); }

void UIEvent::Invoke() {
  // A copy, so a listener may change the list (or destroy the list's owner) safely.
  std::vector<Entry> listeners = _listeners;
  for (Entry& e : listeners) e.listener();
}

}  // namespace ow
