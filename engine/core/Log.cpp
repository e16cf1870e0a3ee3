#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace ow {
namespace {
// Process-wide on purpose: log lines come from before the first engine and after the
// last, so where they go cannot belong to one.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
bool& Quiet() {
  static bool quiet = false;
  return quiet;
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
  if (const Sink& sink = CurrentSink()) {
    sink(level, line);
    return;
  }
  if (level == LogLevel::Info && Quiet()) return;
  std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(line.size()),
               line.data());
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }
void Log::SetQuiet(bool quiet) { Quiet() = quiet; }

}  // namespace ow
