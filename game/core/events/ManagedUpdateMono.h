#pragma once

#include "engine/core/Component.h"

namespace ow::game {

// A component updated by the SingletonUpdater instead of the engine: registered while
// enabled. Subclasses overriding OnEnable or OnDisable call these first.
class ManagedUpdateMono : public Component {
 public:
  virtual void ManagedUpdate(float /*dT*/) {}
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ow::game
