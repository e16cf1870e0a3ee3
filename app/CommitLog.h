#pragma once

#include <string>

namespace ow {
class PreferencesStore;
}

namespace ow::app {

// Appends a line to a file around every commit of the save store, for scripts/crash-test:
// "pending COINS LEVEL" just before the commit (what it is about to write), then
// "committed COINS LEVEL" once it is on disk. Each line is synced before the game goes on,
// so after a kill the store holds the last committed line or the pending one after it.
class CommitLog {
 public:
  explicit CommitLog(std::string path) : _path(std::move(path)) {}
  ~CommitLog();
  CommitLog(const CommitLog&) = delete;
  CommitLog& operator=(const CommitLog&) = delete;

  // False (and one error line) when the file cannot be opened.
  bool Attach(PreferencesStore& store);

 private:
  void Append(const PreferencesStore& store, bool committed);

  std::string _path;
  int _fd = -1;
  bool _failed = false;
};

}  // namespace ow::app
