#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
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
  // The leak check at exit walks every thread's thread-local storage, and the sanitizer
  // of this compiler reads freed memory there for a library that was unloaded (the GL
  // driver's, at its teardown), crashing the check instead of running it. Keeping every
  // library loaded now to the end of the process avoids that; only sanitizer builds do.
  static void KeepLoadedLibraries() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
          if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
          return 0;
        },
        nullptr);
#endif
  }
  SystemAllocations(const SystemAllocations&) = delete;
  SystemAllocations& operator=(const SystemAllocations&) = delete;
};

}  // namespace ow::app
