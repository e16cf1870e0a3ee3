#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace ow::app {

// The display stack (D-Bus, X11, the GL driver) keeps allocations for the life of the
// process, and unloads some of its libraries before the leak check could name them.
// The leak check therefore looks away while one of these is alive; the headless runs and
// the tests keep it for the game's own code.
class SystemAllocations {
 public:
#if defined(__SANITIZE_ADDRESS__)
  SystemAllocations() { __lsan_disable(); }
  ~SystemAllocations() { __lsan_enable(); }
#else
  SystemAllocations() = default;
#endif
  SystemAllocations(const SystemAllocations&) = delete;
  SystemAllocations& operator=(const SystemAllocations&) = delete;
};

}  // namespace ow::app
