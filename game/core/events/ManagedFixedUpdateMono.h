#pragma once

#include "engine/core/Component.h"

namespace ow::game {

// Called by the SingletonUpdater once per physics step while enabled. Subclasses
// overriding OnEnable or OnDisable call these first.
class ManagedFixedUpdateMono : public Component {
 public:
  virtual void ManagedFixedUpdate(float /*dT*/) {}
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ow::game
