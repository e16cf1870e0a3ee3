#pragma once

#include "engine/ui/PointerSource.h"

namespace ow {

// The primary pointer from the engine's input: mouse button 0 or the first finger.
class InputPointerSource final : public PointerSource {
 public:
  PointerState Read() override;
};

}  // namespace ow
