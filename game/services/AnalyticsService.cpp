/*
 * Each reported event becomes a finished JSON line at once and joins a bounded queue;
 * SendEventsBuffer() appends the whole queue to the events file and empties it only when the write
 * succeeded. Activate() takes the queue limit from the settings, and events reported before it
 * queue under the limit already set. Two flags hold back repeated error lines, and a successful
 * send arms them again.
 */
#include "game/services/AnalyticsService.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/context/DataAssets.h"
#include "game/services/AnalyticsSettings.h"

namespace ow::game {

namespace {
std::string UtcTimestamp() {
  auto now = std::chrono::system_clock::now();
  // Only the part below a second is kept: 61234 ms since the epoch leaves 234.
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

// {"name", "parameters" in the order given, "time"} on one line.
std::string EventLine(std::string_view name, const AnalyticsParams* parameters) {
  // The ordered type keeps the caller's order, where plain json would sort the keys. Starting as
  // an object makes an event without parameters write {} and not null.
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  if (parameters) {
    for (const AnalyticsParams::Entry& entry : parameters->Entries()) {
      // Each alternative keeps its own JSON type, so an integer stays a number and a bool stays
      // true or false.
      std::visit([&](const auto& value) { fields[entry.name] = value; }, entry.value);
    }
  }
  nlohmann::ordered_json event{{"name", name}, {"parameters", std::move(fields)}, {"time", UtcTimestamp()}};
  // Replacement keeps a stray invalid UTF-8 byte in a parameter from losing the event.
  return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

AnalyticsService& AnalyticsService::Instance() { return DataAssets::Get<AnalyticsService>(); }

void AnalyticsService::Activate() {
  if (_activated) return;
  _activated = true;
  AnalyticsSettings settings;
  settings.Load();
  maxQueuedEvents = settings.maxQueuedEvents;
  flushIntervalSeconds = settings.flushIntervalSeconds;
  const char* key = std::getenv(APPLICATION_KEY_VARIABLE);
  // getenv() gives null for an unset variable, and a std::string must not be built from null.
  _applicationKey = key ? key : "";
}

void AnalyticsService::ReportEvent(std::string_view name) { Push(EventLine(name, nullptr)); }

void AnalyticsService::ReportEvent(std::string_view name, const AnalyticsParams& parameters) {
  Push(EventLine(name, &parameters));
}

void AnalyticsService::Push(std::string line) {
  _queue.push_back(std::move(line));
  // At least 1, so a zero or negative setting still keeps the newest event.
  auto limit = static_cast<size_t>(maxQueuedEvents > 0 ? maxQueuedEvents : 1);
  if (_queue.size() <= limit) return;
  while (_queue.size() > limit) _queue.pop_front();
  if (!_overflowReported) {
    _overflowReported = true;
    Log::Error("AnalyticsService: event buffer full ({0}); dropping the oldest events", limit);
  }
}

std::string AnalyticsService::EventsFilePath() {
  if (!Engine::Exists()) return {};
  const std::string& folder = Application::PersistentDataPath();
  return folder.empty() ? std::string() : folder + "/" + FILE_NAME;
}

bool AnalyticsService::SendEventsBuffer() {
  // Nothing to send counts as success, and the file is not touched.
  if (_queue.empty()) return true;
  std::string path = EventsFilePath();
  size_t size = 0;
  for (const std::string& line : _queue) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (const std::string& line : _queue) {
    text += line;
    text += '\n';
  }
  bool written = false;
  if (!path.empty()) {
    // Append mode keeps the lines of earlier sends.
    if (std::FILE* file = std::fopen(path.c_str(), "ab")) {
      written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
      // fclose() stands first in the condition so that the file is closed even after a short
      // write. It can fail itself, when the last buffered bytes cannot be written.
      written = std::fclose(file) == 0 && written;
    }
  }
  if (!written) {
    if (!_writeFailureReported) {
      _writeFailureReported = true;
      Log::Error("AnalyticsService: cannot write {0}; {1} events kept for the next try",
                 path.empty() ? std::string(FILE_NAME) : path, _queue.size());
    }
    return false;
  }
  _queue.clear();
  _writeFailureReported = false;
  _overflowReported = false;
  return true;
}

void AnalyticsService::Reset() {
  _queue.clear();
  _applicationKey.clear();
  // Lets the next Activate() read the settings and the key again.
  _activated = false;
  _writeFailureReported = false;
  _overflowReported = false;
  maxQueuedEvents = DEFAULT_MAX_QUEUED_EVENTS;
  flushIntervalSeconds = DEFAULT_FLUSH_INTERVAL_SECONDS;
}

}  // namespace ow::game
