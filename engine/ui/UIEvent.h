#pragma once

#include <functional>
#include <vector>

namespace ow {

// A list of callbacks invoked in the order they were added (a button's onClick).
// Listeners added or removed while the list runs take effect from the next Invoke.
class UIEvent {
 public:
  using Listener = std::function<void()>;
  // Returns a handle for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int handle);
  void RemoveAllListeners();
  int ListenerCount() const { return static_cast<int>(_listeners.size()); }
  void Invoke();

 private:
  struct Entry {
    int handle;
    Listener listener;
  };
  std::vector<Entry> _listeners;
  int _nextHandle = 1;
};

}  // namespace ow
