/*
 * Formats level summaries as text and puts the CSV form on disk. Line and Csv take the same fields
 * in the same order and share the Seconds and Result helpers. Write builds the whole CSV in
 * memory, then goes one of two ways: an existing path that is not a regular file is written in
 * place, and every other path gets a temporary file that is renamed over it.
 */
#include "app/AutoplayReport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace ow::app {
namespace {

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", s);
  return text;
}

const char* Result(const game::LevelSummary& s) { return s.won ? "won" : "lost"; }

// write may take only part of the bytes, so the loop goes on from `done`: 10 bytes taken as 6 and
// then 4 need two passes. An empty text succeeds without a call.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string AutoplayReport::Line(const game::LevelSummary& s) {
  return "level " + std::to_string(s.level) + ": " + Result(s) + ", attempts " + std::to_string(s.attempts) + ", " +
         Seconds(s.gameSeconds) + " s, coins " + std::to_string(s.coinsStart) + " -> " + std::to_string(s.coinsEnd) +
         ", earned " + std::to_string(s.coinsEarned) + ", pickaxes broken " + std::to_string(s.pickaxesBroken) +
         ", strongest " + std::to_string(s.strongestPickaxe) + ", after the lobby " +
         std::to_string(s.coinsAfterLobby) + ", stranded " + std::to_string(s.strandedLobbies);
}

// The order of the fields has to be kept in step with CSV_HEADER by hand. An empty list gives the
// header line alone.
std::string AutoplayReport::Csv(const std::vector<game::LevelSummary>& summaries) {
  std::string text = std::string(CSV_HEADER) + "\n";
  for (const game::LevelSummary& s : summaries)
    text += std::to_string(s.level) + "," + Result(s) + "," + std::to_string(s.attempts) + "," +
            Seconds(s.gameSeconds) + "," + std::to_string(s.coinsStart) + "," + std::to_string(s.coinsEnd) + "," +
            std::to_string(s.coinsEarned) + "," + std::to_string(s.pickaxesBroken) + "," +
            std::to_string(s.strongestPickaxe) + "," + std::to_string(s.coinsAfterLobby) + "," +
            std::to_string(s.strandedLobbies) + "\n";
  return text;
}

bool AutoplayReport::Write(const std::string& path, const std::vector<game::LevelSummary>& summaries) {
  const std::string text = Csv(summaries);
  std::string failure;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    // A device or a pipe (/dev/stdout) takes the bytes directly; nothing may replace it.
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    bool ok = fd >= 0 && WriteAll(fd, text);
    if (!ok) failure = std::strerror(errno);
    // close can be the first to report a failed write. Its errno is kept only when nothing failed
    // before, so the first cause is the one logged.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
      failure = std::strerror(errno);
      ok = false;
    }
    if (!ok) Log::Error("Autoplay: the report {0} could not be written: {1}", path, failure);
    return ok;
  }
  // The temporary file lies beside the target because rename cannot cross file systems.
  std::string temp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    Log::Error("Autoplay: the report {0} could not be written: {1}", path, std::strerror(errno));
    return false;
  }
  // mkstemp creates the file for its owner alone, so fchmod opens it to other readers. The sync
  // comes before the rename, so that the new name does not stand for data still to be written;
  // EINVAL, from a file that cannot be synced, is let through.
  bool ok = WriteAll(fd, text) && ::fchmod(fd, 0644) == 0 && (::fsync(fd) == 0 || errno == EINVAL);
  if (!ok) failure = std::strerror(errno);
  if (::close(fd) != 0 && ok) {
    failure = std::strerror(errno);
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    failure = std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    Log::Error("Autoplay: the report {0} could not be written: {1}", path, failure);
  }
  return ok;
}

}  // namespace ow::app
