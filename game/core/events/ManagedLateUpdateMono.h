#pragma once

#include "engine/core/Component.h"

namespace ow::game {

// Called by the SingletonUpdater once per frame after all updates while enabled.
// Subclasses overriding OnEnable or OnDisable call these first.
class ManagedLateUpdateMono : public Component {
 public:
  virtual void ManagedLateUpdate(float /*dT*/) {}
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ow::game
