/*
 * Keeps a list of purchases and turns it into a text file and back: a header line, a line with the
 * counter for new ids, then one line per purchase. Load fills the entries through Read, and Save
 * passes them through Write to ReplaceFile. Load has to come before the first Save, which would
 * otherwise replace an existing file with whatever is in memory. Changes made through Add or Find
 * reach the disk only with the next Save.
 */
#include "game/purchasing/StandInStoreLedger.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace ow::game {
namespace {

// The words are views into the caller's text, so Read copies them into strings before keeping
// them.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    std::size_t end = line.find_first_of(" \t\r", start);
    if (end == std::string_view::npos) end = line.size();
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// Matching against StateName means exactly the words that Write puts out are accepted; on failure
// `state` is left untouched.
bool ParseState(std::string_view word, StandInStoreLedger::State& state) {
  for (auto s :
       {StandInStoreLedger::State::Deferred, StandInStoreLedger::State::Paid, StandInStoreLedger::State::Confirmed})
    if (word == StandInStoreLedger::StateName(s)) {
      state = s;
      return true;
    }
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than asked, so the loop goes on with the rest; a signal before
    // the first byte (EINTR) is only a reason to try again.
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The file is replaced whole: a kill leaves the old ledger or the new one, never a mix.
bool ReplaceFile(const std::string& path, std::string_view text) {
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // EINVAL means the file does not support syncing, which is not counted as a failed write.
  bool ok = WriteAll(fd, text) && (::fsync(fd) == 0 || errno == EINVAL);
  // close stands first so that the descriptor is released even when writing has failed.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // The rename itself is durable only once the folder is synced. The result is not checked,
  // because the new file is already in place.
  int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace

std::string_view StandInStoreLedger::StateName(State state) {
  switch (state) {
    case State::Deferred:
      return "deferred";
    case State::Paid:
      return "paid";
    case State::Confirmed:
      return "confirmed";
  }
  return "paid";
}

std::string StandInStoreLedger::Write(const std::vector<Entry>& entries, std::int64_t next) {
  std::string text = std::string(HEADER) + "\nnext " + std::to_string(next) + "\n";
  // Read splits lines at blanks, so neither id may hold one: a product id "gold pack" would make
  // four words and the line would be skipped.
  for (const Entry& entry : entries)
    text += entry.transactionId + " " + entry.productId + " " + std::string(StateName(entry.state)) + "\n";
  return text;
}

bool StandInStoreLedger::Read(std::string_view text, std::vector<Entry>& entries, std::int64_t& next, int& badLines) {
  entries.clear();
  next = 1;
  badLines = 0;
  bool first = true;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (first) {
      if (line != HEADER) return false;
      first = false;
      continue;
    }
    std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    // An entry has three words, so a two-word line starting with "next" cannot be mistaken for a
    // purchase.
    if (words.size() == 2 && words[0] == "next") {
      std::int64_t value = 0;
      auto [ptr, ec] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), value);
      // from_chars stops at the first character that is no digit, so "12x" parses as 12 and only
      // the check of `ptr` rejects it. A rejected or overflowing count leaves `next` as it was.
      if (ec == std::errc() && ptr == words[1].data() + words[1].size() && value > 0)
        next = value;
      else
        ++badLines;
      continue;
    }
    Entry entry;
    if (words.size() != 3 || !ParseState(words[2], entry.state)) {
      ++badLines;
      continue;
    }
    entry.transactionId = words[0];
    entry.productId = words[1];
    entries.push_back(std::move(entry));
  }
  // Still true for text without a single line, so an empty file is no ledger, while a header alone
  // is a valid empty one.
  return !first;
}

void StandInStoreLedger::Load() {
  _entries.clear();
  _next = 1;
  _writable = true;
  if (_path.empty()) return;
  std::error_code ec;
  // Only a certain absence counts as a new ledger; when the check itself fails, reading is tried
  // and its failure blocks later writes.
  if (!std::filesystem::exists(_path, ec) && !ec) return;
  std::string text;
  int badLines = 0;
  if (TextFile::Load(_path, MAX_FILE_BYTES, text) != TextFile::Result::Read || !Read(text, _entries, _next, badLines)) {
    Log::Error("StandInStore: the ledger {0} cannot be read; purchases of this run are kept in memory", _path);
    _entries.clear();
    _writable = false;
    return;
  }
  if (badLines > 0)
    Log::Error("StandInStore: the ledger {0} has {1} unreadable lines; they are skipped", _path, badLines);
}

bool StandInStoreLedger::Save() {
  // A ledger in memory has nothing to write and reports success; one whose file could not be read
  // reports failure.
  if (_path.empty() || !_writable) return _path.empty();
  if (ReplaceFile(_path, Write(_entries, _next))) return true;
  Log::Error("StandInStore: the ledger {0} cannot be written", _path);
  return false;
}

StandInStoreLedger::Entry* StandInStoreLedger::Find(std::string_view transactionId) {
  auto it =
      std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.transactionId == transactionId; });
  return it == _entries.end() ? nullptr : &*it;
}

// With nowMillis 5000 and _next 7 the id is "SI5000-7" and _next becomes 8. The reference returned
// is good only until the next Add, which may move the entries.
StandInStoreLedger::Entry& StandInStoreLedger::Add(std::string productId, State state, std::int64_t nowMillis) {
  // The date in the id keeps it new even when the ledger was lost and its count restarts.
  std::string id = "SI" + std::to_string(nowMillis) + "-" + std::to_string(_next++);
  _entries.push_back({std::move(id), std::move(productId), state});
  return _entries.back();
}

int StandInStoreLedger::CountNotConfirmed() const {
  return static_cast<int>(
      std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.state != State::Confirmed; }));
}

}  // namespace ow::game
