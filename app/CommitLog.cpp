/*
 * Records each commit of a preferences store through an observer: Attach opens the file for
 * appending and registers the callback, and Append writes and syncs a line per call. The callback
 * keeps `this`, so the log must outlive the store's last commit.
 */
#include "app/CommitLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace ow::app {

CommitLog::~CommitLog() {
  if (_fd >= 0) ::close(_fd);
}

bool CommitLog::Attach(PreferencesStore& store) {
  _fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (_fd < 0) {
    Log::Error("Commit log: {0} cannot be opened: {1}", _path, std::strerror(errno));
    return false;
  }
  store.SetCommitObserver([this, &store](bool committed) { Append(store, committed); });
  return true;
}

void CommitLog::Append(const PreferencesStore& store, bool committed) {
  auto value = [&](const char* key) { return store.ValueText(key, committed).value_or("0"); };
  std::string line =
      std::string(committed ? "committed " : "pending ") + value("coins") + " " + value("current_win") + "\n";
  bool ok = ::write(_fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(_fd) == 0;
  // Only the first failure is reported; later lines are still tried.
  if (!ok && !_failed) Log::Error("Commit log: {0} cannot be written: {1}", _path, std::strerror(errno));
  _failed = _failed || !ok;
}

}  // namespace ow::app
