/*
 * Turns leak tracking off on construction and on again on destruction in address-sanitizer builds;
 * elsewhere both do nothing.
 */
#include "app/SystemAllocations.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace ow::app {

#if defined(__SANITIZE_ADDRESS__)
SystemAllocations::SystemAllocations() { __lsan_disable(); }
SystemAllocations::~SystemAllocations() { __lsan_enable(); }
#else
SystemAllocations::SystemAllocations() = default;
SystemAllocations::~SystemAllocations() = default;
#endif

}  // namespace ow::app
