/*
 * Empties the analytics buffer on a real-time interval and at the moments the application may stop
 * running.
 */
#include "game/services/AnalyticsFlushSystem.h"

#include "engine/core/Time.h"
#include "game/services/AnalyticsService.h"

namespace ow::game {

void AnalyticsFlushSystem::AfterUpdate(float /*dt*/, float /*unscaledDt*/) {
  AnalyticsService& service = AnalyticsService::Instance();
  double now = Time::RealtimeSinceStartup();
  // Only this periodic send moves _lastSend; sends on focus loss or quit do not postpone the next
  // one.
  if (now - _lastSend < service.flushIntervalSeconds) return;
  _lastSend = now;
  service.SendEventsBuffer();
}

void AnalyticsFlushSystem::OnFocus(bool focused) {
  if (!focused) AnalyticsService::Instance().SendEventsBuffer();
}

void AnalyticsFlushSystem::OnQuit() { AnalyticsService::Instance().SendEventsBuffer(); }

}  // namespace ow::game
