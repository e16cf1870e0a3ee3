#pragma once

#include "engine/core/Component.h"

namespace ow::game {

// The player's frame rate choice: 60 frames per second, or 30 to save battery. The
// choice is stored and applied when the component starts.
class TargetFrameRate : public Component {
 public:
  static constexpr int HIGH_FPS_CAP = 60;
  static constexpr int LOW_FPS_CAP = 30;

  bool IsBatterySavingMode() const;
  // Switches between the two rates, stores the new one and flushes the store.
  void ChangeMode();

  void Start() override;
};

}  // namespace ow::game
