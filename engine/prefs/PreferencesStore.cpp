#include "engine/prefs/PreferencesStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ow {
namespace {

namespace fs = std::filesystem;

// One prepared statement, finalized however the scope is left.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
  ~Statement() { sqlite3_finalize(_stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return _rc == SQLITE_OK; }
  int PrepareCode() const { return _rc; }
  sqlite3_stmt* Get() const { return _stmt; }

 private:
  sqlite3_stmt* _stmt = nullptr;
  int _rc = SQLITE_OK;
};

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Codes that say the file is not a store we can use, rather than that it is busy or the
// disk is failing: only these move the file aside.
bool IsUnusableFile(int code) {
  int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR || primary == SQLITE_FORMAT ||
         primary == SQLITE_SCHEMA;
}

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

void BindKey(sqlite3_stmt* stmt, const std::string& key) {
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

PreferencesStore& FallbackStore() {
  static PreferencesStore store{std::string()};
  return store;
}

}  // namespace

PreferencesStore::PreferencesStore(std::string folder) {
  if (folder.empty()) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) Log::Error("PreferencesStore: cannot create the folder {0}: {1}", folder, ec.message());
  _path = (fs::path(folder) / FILE_NAME).string();

  int code = SQLITE_OK;
  std::string failure;
  if (OpenAndLoad(code, failure)) return;
  Close();
  if (!IsUnusableFile(code)) {
    // Busy, locked or failing disk: leave the file alone, and never write over it.
    Log::Error("PreferencesStore: cannot open {0}: {1}; this run keeps its changes in memory", _path, failure);
    _values.clear();
    _unread = true;
    return;
  }
  MoveAside(failure);
  _values.clear();
  if (!OpenAndLoad(code, failure)) {
    Close();
    _values.clear();
    Log::Error("PreferencesStore: cannot create a new store at {0}: {1}", _path, failure);
  }
}

PreferencesStore::~PreferencesStore() { Close(); }

PreferencesStore& PreferencesStore::Instance() {
  if (Engine::Exists()) {
    if (auto* store = Engine::Current().GetSystem<PreferencesStore>()) return *store;
  }
  static bool reported = false;
  if (!reported) {
    reported = true;
    Log::Error("PreferencesStore: no store is installed; values live in memory only");
  }
  return FallbackStore();
}

bool PreferencesStore::HasInstance() {
  return Engine::Exists() && Engine::Current().GetSystem<PreferencesStore>() != nullptr;
}

void PreferencesStore::SetBusyTimeout(int milliseconds) {
  _busyTimeoutMs = milliseconds;
  if (_db) sqlite3_busy_timeout(_db, milliseconds);
}

bool PreferencesStore::Open(std::string& failure) {
  int code = SQLITE_OK;
  if (OpenAndLoad(code, failure)) return true;
  Close();
  return false;
}

bool PreferencesStore::OpenAndLoad(int& failureCode, std::string& failure) {
  int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    failureCode = code;
    failure = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(_db, 1);
  sqlite3_busy_timeout(_db, _busyTimeoutMs);
  // The WAL is folded into the file only at Checkpoint(): an automatic checkpoint can
  // take a whole frame.
  const char* setup[] = {
      "PRAGMA journal_mode=WAL",
      "PRAGMA synchronous=NORMAL",
      "PRAGMA wal_autocheckpoint=0",
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)",
  };
  for (const char* sql : setup) {
    if ((rc = Exec(_db, sql)) != SQLITE_OK) return fail(rc);
  }
  Statement select(_db, "SELECT key, value FROM prefs");
  if (!select.Ok()) return fail(select.PrepareCode());
  std::map<std::string, Value, std::less<>> loaded;
  while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
    sqlite3_stmt* s = select.Get();
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(s, 1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
          Log::Error("PreferencesStore: value of {0} is out of range; ignored", key);
          continue;
        }
        loaded[key] = static_cast<int>(v);
        break;
      }
      case SQLITE_FLOAT:
        loaded[key] = static_cast<float>(sqlite3_column_double(s, 1));
        break;
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        loaded[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
        break;
      }
    }
  }
  if (rc != SQLITE_DONE) return fail(rc);
  _values = std::move(loaded);
  return true;
}

void PreferencesStore::MoveAside(const std::string& reason) {
  std::string stamp = UtcStamp();
  std::string target = _path + ".corrupt-" + stamp;
  for (int n = 2; fs::exists(target); ++n) target = _path + ".corrupt-" + stamp + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(_path, target, ec);
  if (ec) {
    Log::Error("PreferencesStore: {0} cannot be opened as a store ({1}) and cannot be moved aside: {2}", _path, reason,
               ec.message());
    fs::remove(_path, ec);
    return;
  }
  // The journal files belong to the old file; left in place they would be read with the new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(_path + suffix)) fs::rename(_path + suffix, target + suffix, ec);
  }
  Log::Error("PreferencesStore: {0} cannot be opened as a store ({1}); moved aside to {2}, starting empty", _path,
             reason, target);
}

void PreferencesStore::Close() {
  if (!_db) return;
  sqlite3_close_v2(_db);
  _db = nullptr;
}

const PreferencesStore::Value* PreferencesStore::Find(std::string_view key) const {
  if (auto it = _pending.find(key); it != _pending.end()) return it->second ? &*it->second : nullptr;
  if (_deleteAll) return nullptr;
  auto it = _values.find(key);
  return it == _values.end() ? nullptr : &it->second;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
  const Value* v = Find(key);
  return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* v = Find(key);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* v = Find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) { _pending[std::string(key)] = Value(value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { _pending[std::string(key)] = Value(value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  _pending[std::string(key)] = Value(std::string(value));
}

bool PreferencesStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferencesStore::DeleteKey(std::string_view key) { _pending[std::string(key)] = std::nullopt; }

void PreferencesStore::DeleteAll() {
  _pending.clear();
  _deleteAll = true;
}

bool PreferencesStore::Commit(std::string& failure) {
  auto fail = [&](int rc) {
    failure = sqlite3_errmsg(_db);
    if (rc == SQLITE_OK) failure = "unknown failure";
    Exec(_db, "ROLLBACK");
    return false;
  };
  int rc = Exec(_db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) {
    failure = sqlite3_errmsg(_db);
    return false;
  }
  if (_deleteAll && (rc = Exec(_db, "DELETE FROM prefs")) != SQLITE_OK) return fail(rc);
  Statement upsert(_db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert.Ok()) return fail(upsert.PrepareCode());
  if (!remove.Ok()) return fail(remove.PrepareCode());
  for (const auto& [key, value] : _pending) {
    sqlite3_stmt* s = value ? upsert.Get() : remove.Get();
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    BindKey(s, key);
    if (value) {
      if (const int* i = std::get_if<int>(&*value)) {
        sqlite3_bind_int(s, 2, *i);
      } else if (const float* f = std::get_if<float>(&*value)) {
        sqlite3_bind_double(s, 2, static_cast<double>(*f));
      } else {
        const auto& text = std::get<std::string>(*value);
        sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
    if ((rc = sqlite3_step(s)) != SQLITE_DONE) return fail(rc);
  }
  if ((rc = Exec(_db, "COMMIT")) != SQLITE_OK) return fail(rc);
  return true;
}

bool PreferencesStore::Flush() {
  if (!HasPendingChanges()) return true;
  if (_unread) return false;  // said once, when the store could not be read
  if (!_path.empty()) {
    std::string failure;
    if ((!_db && !Open(failure)) || !Commit(failure)) {
      Log::Error("PreferencesStore: flush failed ({0}), {1} changes kept in memory", failure, _pending.size());
      return false;
    }
  }
  if (_deleteAll) _values.clear();
  for (auto& [key, value] : _pending) {
    if (value) {
      _values[key] = std::move(*value);
    } else if (auto it = _values.find(key); it != _values.end()) {
      _values.erase(it);
    }
  }
  _pending.clear();
  _deleteAll = false;
  return true;
}

void PreferencesStore::Checkpoint() {
  if (!_db) return;
  int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) Log::Error("PreferencesStore: checkpoint failed: {0}", sqlite3_errmsg(_db));
}

void PreferencesStore::OnSceneLoaded(Scene& /*scene*/) { Checkpoint(); }

void PreferencesStore::OnQuit() {
  Flush();
  Checkpoint();
  Close();
}

}  // namespace ow
