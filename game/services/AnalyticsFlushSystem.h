#pragma once

#include "engine/core/EngineSystem.h"

namespace ow::game {

// Sends the analytics buffer the way a real SDK does: every flushIntervalSeconds of real
// time, when the application loses focus and when it quits.
// AnalyticsManager::Initialize() adds one to the running engine if it has none.
class AnalyticsFlushSystem final : public EngineSystem {
 public:
  void AfterUpdate(float dt, float unscaledDt) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;

 private:
  double _lastSend = 0;
};

}  // namespace ow::game
