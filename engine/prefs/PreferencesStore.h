#pragma once

#include <map>
#include <optional>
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

  // Opens (or creates) the store in `folder`. A file that cannot be opened as a store is
  // moved aside as "<file>.corrupt-<UTC timestamp>", an error line says so, and the
  // store starts empty. An empty folder gives a store that lives only in memory.
  explicit PreferencesStore(std::string folder);
  ~PreferencesStore() override;

  // The store of the running engine.
  static PreferencesStore& Instance();
  static bool HasInstance();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Commits everything pending in one transaction. Returns false (after one error line)
  // when the commit failed; the pending changes are kept for the next try.
  bool Flush();
  // Moves the WAL into the main file; called at scene loads and at quit.
  void Checkpoint();

  const std::string& FilePath() const { return _path; }
  bool HasPendingChanges() const { return _deleteAll || !_pending.empty(); }
  // How long a commit waits for another connection's lock before it fails.
  void SetBusyTimeout(int milliseconds);
  // True while a database file is open (false for a memory-only store and after quit).
  bool IsOpen() const { return _db != nullptr; }

  void OnSceneLoaded(Scene& scene) override;
  void OnQuit() override;

 private:
  using Value = std::variant<int, float, std::string>;
  static constexpr int DEFAULT_BUSY_TIMEOUT_MS = 1000;

  bool Open(std::string& failure);
  bool OpenAndLoad(int& failureCode, std::string& failure);
  void MoveAside(const std::string& reason);
  void Close();
  const Value* Find(std::string_view key) const;
  bool Commit(std::string& failure);

  // std::nullopt marks a pending deletion.
  std::map<std::string, std::optional<Value>, std::less<>> _pending;
  std::map<std::string, Value, std::less<>> _values;  // what is committed
  bool _deleteAll = false;
  // The file existed but could not be read at start (another process held it). What this
  // run saves was built on defaults, so it must never be written over the real save.
  bool _unread = false;
  std::string _path;
  sqlite3* _db = nullptr;
  int _busyTimeoutMs = DEFAULT_BUSY_TIMEOUT_MS;
};

}  // namespace ow
