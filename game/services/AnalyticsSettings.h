#pragma once

#include <span>

#include "engine/data/DataRule.h"

namespace ow {
class DataFile;
}  // namespace ow

namespace ow::game {

// How the analytics buffer is kept, from assets/data/analytics_settings.json:
//   { "flushIntervalSeconds": 5, "maxQueuedEvents": 1000 }
class AnalyticsSettings {
 public:
  static constexpr const char* FILE_NAME = "analytics_settings.json";
  static constexpr int DEFAULT_MAX_QUEUED_EVENTS = 1000;
  static constexpr float DEFAULT_FLUSH_INTERVAL_SECONDS = 5;

  int maxQueuedEvents = DEFAULT_MAX_QUEUED_EVENTS;
  float flushIntervalSeconds = DEFAULT_FLUSH_INTERVAL_SECONDS;

  // Reads FILE_NAME from the assets folder.
  void Load();
  // A file that did not load keeps the current values; a bad field takes its default.
  void LoadFrom(const DataFile& file);
  // What the file may hold (see DataRule).
  static std::span<const DataRule> Rules();
};

}  // namespace ow::game
