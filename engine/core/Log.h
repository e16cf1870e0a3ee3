#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace ow {

enum class LogLevel { Info, Error };

// One line per message, to two places: the terminal (standard error), which shows errors
// and, when verbose, everything; and a log file once one is open, which gets every line.
// Tests install a sink in place of the terminal to read what was logged.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line);
  static void Error(std::string_view line);
  // Composite-format forms: Log::Info("Level time: {0}", seconds).
  template <typename... Args>
  static void Info(std::string_view pattern, const Args&... args) {
    Info(std::string_view(Format(pattern, args...)));
  }
  template <typename... Args>
  static void Error(std::string_view pattern, const Args&... args) {
    Error(std::string_view(Format(pattern, args...)));
  }

  static void Write(LogLevel level, std::string_view line);
  // Replaces the terminal with `sink` and returns the previous sink; an empty sink
  // restores the terminal. The log file keeps receiving lines either way.
  static Sink SetSink(Sink sink);
  // Also hands every following line to `observer`, whatever the sink; returns the id
  // that RemoveObserver takes.
  static int AddObserver(Sink observer);
  static void RemoveObserver(int id);
  // Shows information lines on the terminal too (off by default: errors only).
  static void SetVerbose(bool verbose);

  static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{1024} * 1024;
  // Appends every following line to `path`. A file already larger than `maxBytes` is
  // first moved to `path`.1 (replacing the one there), so one previous run's log is kept.
  // Returns false, after an error line, when the file cannot be opened; logging goes on
  // to the terminal alone.
  static bool OpenFile(const std::string& path, std::uintmax_t maxBytes = MAX_FILE_BYTES);
  static void CloseFile();
};

}  // namespace ow
