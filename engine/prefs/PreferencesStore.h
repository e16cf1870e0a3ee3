#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/EngineSystem.h"

struct sqlite3;

namespace ow {

// The save store: int, float and string values by key in one SQLite file. Writes stay in
// memory until Flush(), which commits every pending change in one transaction, so a
// crash leaves either the old or the new state. The WAL is checkpointed at scene loads
// and at quit, never during play, so a flush never costs a frame.
class PreferencesStore final : public EngineSystem {
 public:
  static constexpr const char* FILE_NAME = "prefs.sqlite";

  static constexpr const char* SALVAGE_SUFFIX = ".salvage";

  // Opens (or creates) the store in `folder`. A file that is damaged (it fails SQLite's
  // quick check) or is no store at all is salvaged: whatever could still be read is
  // written into "<file>.salvage" beside it, the damaged file is moved aside with its -wal
  // and -shm as "<file>.corrupt-<UTC time>", the salvage takes its place, and one error
  // line says so. A kill at any moment leaves the damaged file (salvaged again at the
  // next open) or the whole salvage (moved into place at the next open). A save that can
  // be read but not written (read-only folder or file, full disk) is loaded read-only: the
  // run keeps its changes in memory and never writes over it. An empty folder gives a
  // store that lives only in memory. `salvageStep`, when set, is called between the steps
  // of a salvage, so a test can stop it there as a kill would.
  explicit PreferencesStore(const std::string& folder, std::function<void()> salvageStep = {});
  ~PreferencesStore() override;

  // The store of the running engine.
  static PreferencesStore& Instance();
  static bool HasInstance();

  // A stored value of another type is read when it holds the number asked for: int reads
  // take integers, whole reals in range and numeric text; float reads take integers, reals
  // and numeric text. Anything else gives the default and one error line per key.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // The value of `key` as text whatever its type, pending changes included or only what
  // is committed to the file; std::nullopt when absent. Never an error line.
  std::optional<std::string> ValueText(std::string_view key, bool committedOnly = false) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Commits everything pending in one transaction. Returns false when the commit failed;
  // the pending changes are kept for the next try. One error line tells of a run of
  // failures; a store loaded read-only returns false without a line (said at open).
  bool Flush();
  // Told around every commit to the file: with false just before it (the values read
  // then, pending changes included, are what it writes), with true once it succeeded.
  // For crash tests, which need to know what a kill may find.
  void SetCommitObserver(std::function<void(bool committed)> observer) { _commitObserver = std::move(observer); }
  // Moves the WAL into the main file; called at scene loads and at quit.
  void Checkpoint();

  const std::string& FilePath() const { return _path; }
  bool HasPendingChanges() const { return _deleteAll || !_pending.empty(); }
  // How long a commit waits for another connection's lock before it fails.
  void SetBusyTimeout(int milliseconds);
  // True while a database file is open (false for a memory-only store and after quit).
  bool IsOpen() const { return _db != nullptr; }
  // True when the save was loaded but this run must not write it.
  bool IsReadOnly() const { return _readOnly; }

  void OnSceneLoaded(Scene& scene) override;
  void OnQuit() override;

 private:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  static constexpr int DEFAULT_BUSY_TIMEOUT_MS = 1000;

  bool Open(std::string& failure);
  // Opens with `flags` (a URI when `uri`), prepares the file when writable, loads every
  // readable row into `loaded` and, when writable, runs the quick check.
  bool OpenAndLoad(const std::string& name, int flags, Values& loaded, int& failureCode, std::string& failure);
  bool OpenReadOnly(Values& loaded);
  // Builds a store holding `salvaged` beside the damaged file and swaps it in; false when
  // that failed.
  bool ReplaceDamagedFile(const std::string& reason, Values salvaged);
  bool BuildSalvage(const std::string& temp, const Values& salvaged, std::string& failure);
  // A salvage killed after it moved the damaged file aside left its complete store
  // beside it: it goes into place. One killed before that left a partial one: it goes.
  // False when the swap cannot be done; the salvage is then loaded read-only.
  bool FinishInterruptedSalvage();
  // Renames the file, then its journals, to "<file>.corrupt-<UTC time>"; the new
  // name, or empty (with `mainMoved` telling whether the file itself went) on failure.
  std::string MoveAside(bool& mainMoved);
  void SalvageStep() const;
  void Close();
  const Value* Find(std::string_view key) const;
  int Commit(std::string& failure);
  void ReportBadValue(std::string_view key, const Value& value, const char* wanted) const;

  // std::nullopt marks a pending deletion.
  std::map<std::string, std::optional<Value>, std::less<>> _pending;
  Values _values;  // what is committed
  bool _deleteAll = false;
  // The save was read but must not be written (read-only, full disk, or a damaged file
  // that could not be replaced).
  bool _readOnly = false;
  bool _flushFailureReported = false;
  // Keys whose stored value has been reported as unreadable; written again, they are forgotten.
  mutable std::set<std::string, std::less<>> _reportedKeys;
  // The file existed but could not be read at start (another process held it). What this
  // run saves was built on defaults, so it must never be written over the real save.
  bool _unread = false;
  std::string _path;
  sqlite3* _db = nullptr;
  int _busyTimeoutMs = DEFAULT_BUSY_TIMEOUT_MS;
  std::function<void(bool)> _commitObserver;
  std::function<void()> _salvageStep;
};

}  // namespace ow
