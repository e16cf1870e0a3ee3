#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "game/services/AnalyticsParams.h"
#include "game/services/AnalyticsSettings.h"

namespace ow::game {

// Stands where a mobile analytics SDK would: events with their parameters are buffered
// and, on SendEventsBuffer(), appended to FILE_NAME in the save folder, one JSON object
// per line ({"name", "parameters" in the order given, "time" as UTC ISO-8601}).
// AnalyticsFlushSystem sends the buffer every few seconds and when the application
// loses focus or quits. A file that cannot be written costs one error line per run of
// failures; the events stay buffered (at most maxQueuedEvents, the oldest go first) for
// the next try.
class AnalyticsService {
 public:
  static constexpr const char* FILE_NAME = "analytics_events.jsonl";
  static constexpr const char* SETTINGS_FILE = AnalyticsSettings::FILE_NAME;
  // The application key comes from the environment only, so it never sits in the
  // repository or the log.
  static constexpr const char* APPLICATION_KEY_VARIABLE = "OREWHEEL_ANALYTICS_KEY";

  static constexpr int DEFAULT_MAX_QUEUED_EVENTS = AnalyticsSettings::DEFAULT_MAX_QUEUED_EVENTS;
  static constexpr float DEFAULT_FLUSH_INTERVAL_SECONDS = AnalyticsSettings::DEFAULT_FLUSH_INTERVAL_SECONDS;

  // The running engine's service: its buffer ends with the engine.
  static AnalyticsService& Instance();

  int maxQueuedEvents = DEFAULT_MAX_QUEUED_EVENTS;
  float flushIntervalSeconds = DEFAULT_FLUSH_INTERVAL_SECONDS;

  // Reads the settings file and the application key once; later calls do nothing.
  void Activate();
  bool IsActivated() const { return _activated; }
  bool HasApplicationKey() const { return !_applicationKey.empty(); }

  void ReportEvent(std::string_view name);
  void ReportEvent(std::string_view name, const AnalyticsParams& parameters);
  // Appends every buffered event to the events file. False when it could not be written
  // (the events are kept) or there is no save folder.
  bool SendEventsBuffer();

  size_t QueuedCount() const { return _queue.size(); }
  // The events file of the running engine's save folder; empty without one.
  static std::string EventsFilePath();
  // Back to a fresh run's state: empty buffer, not activated, default settings.
  void Reset();

 private:
  void Push(std::string line);

  // Each event as its finished JSON line (without the line end): the time is taken when
  // it is reported, and a line holds far less memory than the parsed event.
  std::deque<std::string> _queue;
  std::string _applicationKey;
  bool _activated = false;
  bool _writeFailureReported = false;
  bool _overflowReported = false;
};

}  // namespace ow::game
