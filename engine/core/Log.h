#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace ow {

enum class LogLevel { Info, Error };

// One line per message. Lines go to standard error unless a sink is installed; tests
// install one to read what was logged.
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
  // Replaces the sink and returns the previous one; an empty sink restores stderr.
  static Sink SetSink(Sink sink);
  // Hides information lines on stderr (errors still show); a sink sees everything.
  static void SetQuiet(bool quiet);
};

}  // namespace ow
