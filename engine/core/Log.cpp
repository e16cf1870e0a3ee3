/*
 * Sends each log line to the open file, then to the observers, then to either the sink or standard
 * error. All of this state sits in one process-wide LogState, which nothing here locks. The
 * verbose setting filters only the terminal.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace ow {
namespace {
// Process-wide on purpose: log lines come from before the first engine and after the
// last, so where they go cannot belong to one.
struct LogState {
  Log::Sink sink;
  bool verbose = false;
  std::FILE* file = nullptr;
  std::vector<std::pair<int, Log::Sink>> observers;
  // Ids count up and are not reused, so removing an old id cannot hit a newer observer.
  int nextObserver = 1;
};

LogState& State() {
  // Built on first use, so logging works even from the initializers of other globals.
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) { return level == LogLevel::Error ? "error: " : ""; }

void WriteToFile(std::FILE* file, LogLevel level, std::string_view line) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
  // The length is passed along because a string_view need not end in a null byte.
  std::fprintf(file, "%s %s%.*s\n", stamp, Prefix(level), static_cast<int>(line.size()), line.data());
  // Flushed per line so the lines before a crash are on disk.
  std::fflush(file);
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
  LogState& state = State();
  if (state.file) WriteToFile(state.file, level, line);
  for (const auto& [id, observer] : state.observers) observer(level, line);
  if (state.sink) {
    state.sink(level, line);
    // A sink gets information lines whatever the verbose setting, since that test comes after this
    // return.
    return;
  }
  if (level == LogLevel::Info && !state.verbose) return;
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(State().sink, std::move(sink)); }
int Log::AddObserver(Sink observer) {
  LogState& state = State();
  state.observers.emplace_back(state.nextObserver, std::move(observer));
  return state.nextObserver++;
}

void Log::RemoveObserver(int id) {
  auto& observers = State().observers;
  std::erase_if(observers, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetVerbose(bool verbose) { State().verbose = verbose; }

bool Log::OpenFile(const std::string& path, std::uintmax_t maxBytes) {
  // Closed first, so the file is not renamed while open and error lines below do not go to it.
  CloseFile();
  namespace fs = std::filesystem;
  std::error_code ec;
  // file_size returns the largest possible value on failure, which would pass the size test; the
  // check of ec after it stops that.
  if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) > maxBytes && !ec) {
    fs::rename(path, path + ".1", ec);
    // A failed move is not fatal: lines are then appended to the oversized file.
    if (ec) Error("Log: cannot move {0} aside: {1}", path, ec.message());
  }
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (!file) {
    Error("Log: cannot open {0}; logging to the terminal only", path);
    return false;
  }
  State().file = file;
  return true;
}

void Log::CloseFile() {
  LogState& state = State();
  if (!state.file) return;
  std::fclose(state.file);
  state.file = nullptr;
}

}  // namespace ow
