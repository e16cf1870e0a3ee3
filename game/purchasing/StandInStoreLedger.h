#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ow::game {

// The stand-in store's own record of every purchase it charged, in FILE_NAME in the data
// folder, as a real store keeps its transactions on its servers: a purchase stays
// Deferred (waiting for its payment) or Paid until the game confirms it, and is delivered
// again at every start until then. Each Save replaces the file whole (written beside it,
// synced, renamed over it, the folder synced), so a kill at any moment leaves the old
// ledger or the new one.
class StandInStoreLedger {
 public:
  static constexpr const char* FILE_NAME = "stand_in_store.ledger";
  static constexpr const char* HEADER = "orewheel stand-in store ledger 1";
  static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;

  enum class State { Deferred, Paid, Confirmed };
  struct Entry {
    std::string transactionId;
    std::string productId;
    State state = State::Paid;
  };

  // `path` empty: a ledger in memory only (no data folder).
  explicit StandInStoreLedger(std::string path = {}) : _path(std::move(path)) {}

  // Reads the file; absent is an empty ledger. A file that cannot be read or is no ledger
  // is one error line and an empty ledger that is not written over it (the run's
  // purchases are kept in memory), so no charged purchase is wiped; a line that is no
  // entry is skipped with one error line for the file.
  void Load();
  // False when the file could not be written (one error line); the entries stay.
  bool Save();

  const std::vector<Entry>& Entries() const { return _entries; }
  Entry* Find(std::string_view transactionId);
  // A new entry with an id no earlier purchase has had.
  Entry& Add(std::string productId, State state, std::int64_t nowMillis);
  int CountNotConfirmed() const;
  const std::string& Path() const { return _path; }

  static std::string_view StateName(State state);
  // The text of the file for these entries, and back; false for text that is no ledger.
  static std::string Write(const std::vector<Entry>& entries, std::int64_t next);
  static bool Read(std::string_view text, std::vector<Entry>& entries, std::int64_t& next, int& badLines);

 private:
  std::string _path;
  std::vector<Entry> _entries;
  std::int64_t _next = 1;
  bool _writable = true;
};

}  // namespace ow::game
