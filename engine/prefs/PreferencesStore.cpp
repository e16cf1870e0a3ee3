#include "engine/prefs/PreferencesStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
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
  // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX (779) & 0xFF
  // gives 11, which is SQLITE_CORRUPT.
  int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR || primary == SQLITE_FORMAT ||
         primary == SQLITE_SCHEMA;
}

// Another connection holds the file: reading it anyway could see a half-written state.
bool IsBusy(int code) {
  int primary = code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Takes the text only if the whole of it is one finite number: " 2.5 " gives 2.5, while "3px",
// "inf" and an empty text give nothing. from_chars accepts no leading plus, so one is stripped
// first.
std::optional<double> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double value = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// 2.0 gives 2 and 2.5 gives nothing. The range is checked before the cast, which is undefined for
// a value that an int cannot hold.
std::optional<int> WholeInt(double value) {
  if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// Tries a plain integer first, then a real that happens to be whole: "7" gives 7 at once, "1e3"
// stops the integer parse after the 1 and gives 1000 through ParseNumber, and "7.5" gives nothing.
std::optional<int> TextToInt(std::string_view text) {
  std::string_view digits = Trimmed(text);
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  int value = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (!digits.empty() && r.ec == std::errc() && r.ptr == digits.data() + digits.size()) return value;
  if (auto number = ParseNumber(text)) return WholeInt(*number);
  return std::nullopt;
}

// Writes `rows` (std::nullopt deletes the key) in one transaction, after deleting every
// row when `deleteAll`.
template <typename Rows>
int CommitRows(sqlite3* db, bool deleteAll, const Rows& rows, std::string& failure) {
  auto fail = [&](int rc) {
    failure = sqlite3_errmsg(db);
    if (rc == SQLITE_OK) {
      rc = SQLITE_ERROR;
      failure = "unknown failure";
    }
    Exec(db, "ROLLBACK");
    return rc;
  };
  int rc = Exec(db, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) {
    failure = sqlite3_errmsg(db);
    return rc;
  }
  if (deleteAll && (rc = Exec(db, "DELETE FROM prefs")) != SQLITE_OK) return fail(rc);
  Statement upsert(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert.Ok()) return fail(upsert.PrepareCode());
  if (!remove.Ok()) return fail(remove.PrepareCode());
  for (const auto& [key, value] : rows) {
    sqlite3_stmt* s = value ? upsert.Get() : remove.Get();
    if ((rc = sqlite3_reset(s)) != SQLITE_OK || (rc = sqlite3_clear_bindings(s)) != SQLITE_OK) return fail(rc);
    rc = sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK && value) {
      if (const auto* i = std::get_if<std::int64_t>(&*value)) {
        rc = sqlite3_bind_int64(s, 2, *i);
      } else if (const auto* d = std::get_if<double>(&*value)) {
        rc = sqlite3_bind_double(s, 2, *d);
      } else {
        const auto& text = std::get<std::string>(*value);
        rc = sqlite3_bind_text64(s, 2, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      }
    }
    if (rc != SQLITE_OK) return fail(rc);
    if ((rc = sqlite3_step(s)) != SQLITE_DONE) return fail(rc);
  }
  if ((rc = Exec(db, "COMMIT")) != SQLITE_OK) return fail(rc);
  return SQLITE_OK;
}

void SyncPath(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Deletes a store file with its journals; true when none is left.
bool RemoveStoreFiles(const std::string& path) {
  std::error_code ec;
  bool gone = true;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    fs::remove(path + suffix, ec);
    if (ec) gone = false;
  }
  return gone;
}

// A function-local static, so the lambda logs its line once, when a store is first asked for
// without an engine; later callers share the same store.
PreferencesStore& FallbackStore() {
  static PreferencesStore store{[] {
    Log::Error("PreferencesStore: no engine is running; values live in memory only");
    return std::string();
  }()};
  return store;
}

}  // namespace

PreferencesStore::PreferencesStore(const std::string& folder, std::function<void()> salvageStep)
    : _salvageStep(std::move(salvageStep)) {
  if (folder.empty()) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  _path = (fs::path(folder) / FILE_NAME).string();
  if (!FinishInterruptedSalvage()) return;

  int code = SQLITE_OK;
  std::string failure;
  Values loaded;
  bool existed = fs::exists(_path, ec);
  if (OpenAndLoad(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, loaded, code, failure)) {
    _values = std::move(loaded);
    return;
  }
  Close();
  if (IsUnusableFile(code)) {
    ReplaceDamagedFile(failure, std::move(loaded));
    return;
  }
  if (!IsBusy(code) && existed) {
    loaded.clear();
    if (OpenReadOnly(loaded)) {
      Close();
      _values = std::move(loaded);
      _readOnly = true;
      Log::Error(
          "PreferencesStore: {0} cannot be written ({1}); loaded it read-only, this run keeps its changes in memory",
          _path, failure);
      return;
    }
  }
  // Busy, or not readable at all: leave the file alone, and never write over it.
  Log::Error("PreferencesStore: cannot open {0}: {1}; this run keeps its changes in memory", _path, failure);
  _unread = true;
}

PreferencesStore::~PreferencesStore() { Close(); }

PreferencesStore& PreferencesStore::Instance() {
  if (!Engine::Exists()) return FallbackStore();
  Engine& engine = Engine::Current();
  if (auto* store = engine.GetSystem<PreferencesStore>()) return *store;
  // Installed on the engine, so it is said once per engine and lives as long as it does.
  Log::Error("PreferencesStore: no store is installed; values live in memory only");
  return engine.AddSystem<PreferencesStore>(std::string());
}

bool PreferencesStore::HasInstance() {
  return Engine::Exists() && Engine::Current().GetSystem<PreferencesStore>() != nullptr;
}

// Remembered as well as applied, because OpenAndLoad sets it again on each new handle.
void PreferencesStore::SetBusyTimeout(int milliseconds) {
  _busyTimeoutMs = milliseconds;
  if (_db) sqlite3_busy_timeout(_db, milliseconds);
}

// Opens the file for writing without touching _values: the rows it reads are dropped, since memory
// already holds the state to go on with.
bool PreferencesStore::Open(std::string& failure) {
  int code = SQLITE_OK;
  Values ignored;
  if (OpenAndLoad(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, ignored, code, failure)) return true;
  Close();
  return false;
}

// Opens, sets up the file when writable, reads the rows, then checks for a writable open that
// later saves can land. A failure returns false with the reason in failureCode and `failure`; _db
// may still be set, so the caller must Close(), and `loaded` may hold part of the rows. The
// constructor chooses its fallback by the code, so a new check here must pick one that leads to
// the right one.
bool PreferencesStore::OpenAndLoad(const std::string& name, int flags, Values& loaded, int& failureCode,
                                   std::string& failure) {
  const bool writable = (flags & SQLITE_OPEN_READWRITE) != 0;
  int rc = sqlite3_open_v2(name.c_str(), &_db, flags, nullptr);
  auto fail = [&](int code) {
    failureCode = code;
    // The handle is null when SQLite had no memory for it; then only the code can be turned into a
    // text.
    failure = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(_db, 1);
  sqlite3_busy_timeout(_db, _busyTimeoutMs);
  if (writable) {
    // The WAL is folded into the file only at Checkpoint(): an automatic checkpoint can
    // take a whole frame.
    const char* setup[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=NORMAL",
        "PRAGMA wal_autocheckpoint=0",
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)",
    };
    // Opening alone does not read the file, so one that is no database passes sqlite3_open_v2 and
    // is first refused by a statement here.
    for (const char* sql : setup) {
      if ((rc = Exec(_db, sql)) != SQLITE_OK) return fail(rc);
    }
  }
  Statement select(_db, "SELECT key, value FROM prefs");
  if (!select.Ok()) return fail(select.PrepareCode());
  // Rows read before a damaged page stop the walk are kept: they are carried over.
  while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
    sqlite3_stmt* s = select.Get();
    // The text is fetched before its byte count, because fetching it can convert the value and
    // change its length.
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_INTEGER:
        loaded[key] = static_cast<std::int64_t>(sqlite3_column_int64(s, 1));
        break;
      case SQLITE_FLOAT:
        loaded[key] = sqlite3_column_double(s, 1);
        break;
      // Text lands here, and so do blobs and NULL, since the value column has no declared type;
      // NULL becomes an empty string.
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        loaded[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
        break;
      }
    }
  }
  if (rc != SQLITE_DONE) return fail(rc);
  if (!writable) return true;
  // SQLite opens a file it may not write read-only without a word.
  if (sqlite3_db_readonly(_db, "main") == 1) {
    // This code is neither unusable nor busy, so the constructor leaves the file in place and can
    // go on to OpenReadOnly.
    failureCode = SQLITE_READONLY;
    failure = "the file is read-only";
    return false;
  }
  // A damaged index still lets the table be read, but every later write fails: look now.
  Statement check(_db, "PRAGMA quick_check(1)");
  if (!check.Ok()) return fail(check.PrepareCode());
  rc = sqlite3_step(check.Get());
  if (rc != SQLITE_ROW) return fail(rc);
  // The argument 1 limits the check to one problem, so the first row is either "ok" or the text of
  // that problem.
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
  std::string result = verdict ? verdict : "";
  if (result != "ok") {
    // No call failed here, so the code is set by hand to send the constructor down the path that
    // moves the file aside and salvages the rows.
    failureCode = SQLITE_CORRUPT;
    failure = "database disk image is malformed: " + Excerpt(result);
    return false;
  }
  // A hand-edited file can hold "prefs" as a view, as a table without a unique key, or
  // with a trigger on it: it reads, but no save would ever land (or every save would add
  // rows, or do what the trigger says).
  Statement shape(_db,
                  "SELECT (SELECT type FROM sqlite_master WHERE name = 'prefs'),"
                  " (SELECT COUNT(*) FROM pragma_index_list('prefs') WHERE \"unique\" = 1),"
                  " (SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'prefs')");
  if (!shape.Ok()) return fail(shape.PrepareCode());
  if ((rc = sqlite3_step(shape.Get())) != SQLITE_ROW) return fail(rc);
  const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(shape.Get(), 0));
  // The columns are the type of prefs, its number of unique indexes and its number of triggers.
  // The table created above gives "table", 1 and 0, as its TEXT primary key brings a unique index
  // of its own.
  if (std::string_view(type ? type : "") != "table" || sqlite3_column_int(shape.Get(), 1) == 0 ||
      sqlite3_column_int(shape.Get(), 2) != 0) {
    failureCode = SQLITE_NOTADB;
    failure = "prefs is not a plain table of unique keys";
    return false;
  }
  return true;
}

// Tries a normal read-only open, then one with immutable=1, for which SQLite takes no locks and
// ignores the WAL. On success the handle stays open for the caller to close.
bool PreferencesStore::OpenReadOnly(Values& loaded) {
  int code = SQLITE_OK;
  std::string failure;
  if (OpenAndLoad(_path, SQLITE_OPEN_READONLY, loaded, code, failure)) return true;
  Close();
  loaded.clear();
  // Without a writable folder SQLite cannot make the -shm file a WAL read needs; the main
  // file alone then holds everything up to the last checkpoint.
  char* uri = sqlite3_mprintf("file:%s?immutable=1", _path.c_str());
  std::string name = uri ? uri : "";
  sqlite3_free(uri);
  if (!name.empty() && OpenAndLoad(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, loaded, code, failure)) return true;
  Close();
  return false;
}

bool PreferencesStore::ReplaceDamagedFile(const std::string& reason, Values salvaged) {
  Close();
  const std::string temp = _path + SALVAGE_SUFFIX;
  const std::string folder = fs::path(_path).parent_path().string();
  std::string failure;
  std::string target;
  bool replaced = false;
  // Until the damaged file is moved aside it stays the save, so a kill before that is
  // salvaged again at the next open; from then on the complete salvage is the save.
  if (!RemoveStoreFiles(temp)) {
    failure = "an earlier salvage cannot be removed";
  } else if (BuildSalvage(temp, salvaged, failure)) {
    SalvageStep();
    bool mainMoved = false;
    target = MoveAside(mainMoved);
    std::error_code ec;
    if (!target.empty()) fs::rename(temp, _path, ec);
    if (target.empty() || ec) {
      failure = target.empty() ? "it cannot be moved aside" : ec.message();
      // Left in place only when the damaged file is gone: then the next open finishes the swap.
      if (!mainMoved) RemoveStoreFiles(temp);
    } else {
      SalvageStep();
      SyncPath(folder, O_RDONLY | O_DIRECTORY);
      replaced = Open(failure);
    }
  } else {
    RemoveStoreFiles(temp);
  }
  size_t carried = salvaged.size();
  _values = std::move(salvaged);
  if (replaced) {
    Log::Error("PreferencesStore: {0} is damaged ({1}); moved aside to {2}, {3} values carried into a fresh store",
               _path, Excerpt(reason), target, carried);
    return true;
  }
  Close();
  _readOnly = true;
  Log::Error(
      "PreferencesStore: {0} is damaged ({1}) and cannot be replaced ({2}); this run keeps its changes in memory",
      _path, Excerpt(reason), failure);
  return false;
}

bool PreferencesStore::BuildSalvage(const std::string& temp, const Values& salvaged, std::string& failure) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A rollback journal, so the finished salvage is the one file that is renamed into place;
  // the first open of it there turns WAL on again.
  const char* setup[] = {
      "PRAGMA journal_mode=DELETE",
      "PRAGMA synchronous=FULL",
      "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)",
  };
  for (const char* sql : setup) {
    if (rc == SQLITE_OK) rc = Exec(db, sql);
  }
  if (rc == SQLITE_OK) {
    SalvageStep();
    std::map<std::string, std::optional<Value>, std::less<>> rows(salvaged.begin(), salvaged.end());
    rc = CommitRows(db, false, rows, failure);
  } else {
    failure = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
  if (rc == SQLITE_OK) SalvageStep();
  if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) {
    rc = SQLITE_ERROR;
    failure = "the salvage cannot be closed";
  }
  if (rc != SQLITE_OK) return false;
  SyncPath(temp, O_RDONLY);
  return true;
}

bool PreferencesStore::FinishInterruptedSalvage() {
  const std::string temp = _path + SALVAGE_SUFFIX;
  std::error_code ec;
  if (!fs::exists(temp, ec)) return true;
  if (fs::exists(_path, ec)) {
    RemoveStoreFiles(temp);
    return true;
  }
  // The damaged file went aside before the kill; what is left of its journal belongs to
  // it, and read with the salvage it would be applied to the wrong file.
  std::string aside = _path + ".corrupt-" + UtcStamp();
  for (int n = 2;
       fs::exists(aside + "-wal", ec) || fs::exists(aside + "-shm", ec) || fs::exists(aside + "-journal", ec); ++n)
    aside = _path + ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (ec || !fs::exists(_path + suffix, ec)) continue;
    fs::rename(_path + suffix, aside + suffix, ec);
  }
  if (!ec) fs::rename(temp, _path, ec);
  if (!ec) {
    SyncPath(fs::path(_path).parent_path().string(), O_RDONLY | O_DIRECTORY);
    Log::Info("PreferencesStore: put the salvage of a damaged {0} into place", _path);
    return true;
  }
  // A fresh store here would make the next open throw the salvage away: play on it
  // read-only until the folder takes the swap.
  Values loaded;
  int code = SQLITE_OK;
  std::string failure;
  if (OpenAndLoad(temp, SQLITE_OPEN_READONLY, loaded, code, failure)) _values = std::move(loaded);
  Close();
  _readOnly = true;
  Log::Error("PreferencesStore: cannot put the salvage {0} into place ({1}); this run keeps its changes in memory",
             temp, ec.message());
  return false;
}

std::string PreferencesStore::MoveAside(bool& mainMoved) {
  std::string stamp = UtcStamp();
  std::string target = _path + ".corrupt-" + stamp;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n) target = _path + ".corrupt-" + stamp + "-" + std::to_string(n);
  // The file first: while it is in place its journal must stay with it.
  fs::rename(_path, target, ec);
  mainMoved = !ec;
  if (ec) return std::string();
  SalvageStep();
  // The journal files belong to the old file; left in place they would be read with the new one.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(_path + suffix, ec)) fs::rename(_path + suffix, target + suffix, ec);
    if (ec) return std::string();
    SalvageStep();
  }
  return target;
}

void PreferencesStore::SalvageStep() const {
  if (_salvageStep) _salvageStep();
}

void PreferencesStore::Close() {
  if (!_db) return;
  sqlite3_close_v2(_db);
  _db = nullptr;
}

// Looks through three layers, newest first: an entry in _pending wins, then _deleteAll hides all
// that is committed, then comes _values. After DeleteAll() and SetInt("a", 1), "a" gives 1 and a
// key that was only committed gives null. The pointer leads into one of the maps, so use it before
// the store changes.
const PreferencesStore::Value* PreferencesStore::Find(std::string_view key) const {
  if (auto it = _pending.find(key); it != _pending.end()) return it->second ? &*it->second : nullptr;
  if (_deleteAll) return nullptr;
  auto it = _values.find(key);
  return it == _values.end() ? nullptr : &it->second;
}

// The const getters end up here, which is why _reportedKeys is mutable.
void PreferencesStore::ReportBadValue(std::string_view key, const Value& value, const char* wanted) const {
  if (_reportedKeys.contains(key)) return;
  _reportedKeys.emplace(key);
  std::string shown;
  if (const auto* i = std::get_if<std::int64_t>(&value)) {
    shown = std::to_string(*i);
  } else if (const auto* d = std::get_if<double>(&value)) {
    shown = Format("{0}", *d);
  } else {
    shown = "\"" + Excerpt(std::get<std::string>(value)) + "\"";
  }
  Log::Error("PreferencesStore: stored {0} is not {1} ({2}); using the default", Excerpt(key), wanted, shown);
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
  const Value* v = Find(key);
  if (!v) return defaultValue;
  std::optional<int> read;
  if (const auto* i = std::get_if<std::int64_t>(v)) {
    // An integer outside the range of int is left unread rather than cut down: 5000000000 gives
    // the default and an error line.
    if (*i >= std::numeric_limits<int>::min() && *i <= std::numeric_limits<int>::max()) read = static_cast<int>(*i);
  } else if (const auto* d = std::get_if<double>(v)) {
    read = WholeInt(*d);
  } else {
    read = TextToInt(std::get<std::string>(*v));
  }
  if (read) return *read;
  ReportBadValue(key, *v, "an int");
  return defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* v = Find(key);
  if (!v) return defaultValue;
  std::optional<double> read;
  if (const auto* i = std::get_if<std::int64_t>(v)) {
    read = static_cast<double>(*i);
  } else if (const auto* d = std::get_if<double>(v)) {
    read = *d;
  } else {
    read = ParseNumber(std::get<std::string>(*v));
  }
  if (read && std::isfinite(*read) && std::abs(*read) <= std::numeric_limits<float>::max())
    return static_cast<float>(*read);
  ReportBadValue(key, *v, "a number");
  return defaultValue;
}

// Numbers are not turned into text here: a stored 5 gives the default and an error line, while
// ValueText gives "5".
std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* v = Find(key);
  if (!v) return std::string(defaultValue);
  if (const auto* text = std::get_if<std::string>(v)) return *text;
  ReportBadValue(key, *v, "a text");
  return std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
  _reportedKeys.erase(std::string(key));
  _pending[std::string(key)] = Value(static_cast<std::int64_t>(value));
}
void PreferencesStore::SetFloat(std::string_view key, float value) {
  _reportedKeys.erase(std::string(key));
  _pending[std::string(key)] = Value(static_cast<double>(value));
}
void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  _reportedKeys.erase(std::string(key));
  _pending[std::string(key)] = Value(std::string(value));
}

bool PreferencesStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<std::string> PreferencesStore::ValueText(std::string_view key, bool committedOnly) const {
  const Value* v = nullptr;
  if (committedOnly) {
    auto it = _values.find(key);
    if (it != _values.end()) v = &it->second;
  } else {
    v = Find(key);
  }
  if (!v) return std::nullopt;
  if (const auto* i = std::get_if<std::int64_t>(v)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(v)) return Format("{0}", *d);
  return std::get<std::string>(*v);
}

// Leaves an empty entry instead of erasing the pending one; otherwise a committed value underneath
// would show through again.
void PreferencesStore::DeleteKey(std::string_view key) { _pending[std::string(key)] = std::nullopt; }

void PreferencesStore::DeleteAll() {
  // Earlier changes are overtaken by the deletion. Those made afterwards collect in _pending and
  // are applied on top of it.
  _pending.clear();
  _deleteAll = true;
}

int PreferencesStore::Commit(std::string& failure) { return CommitRows(_db, _deleteAll, _pending, failure); }

bool PreferencesStore::Flush() {
  if (!HasPendingChanges()) return true;
  if (_unread || _readOnly) return false;  // said once, at open
  if (!_path.empty()) {
    std::string failure;
    int rc = SQLITE_OK;
    // _db is null after OnQuit; a later flush opens the file again, and failing to do so counts as
    // a failed flush.
    if (!_db && !Open(failure)) rc = SQLITE_CANTOPEN;
    if (rc == SQLITE_OK && _commitObserver) _commitObserver(false);
    if (rc == SQLITE_OK) rc = Commit(failure);
    if (rc != SQLITE_OK) {
      if (!_flushFailureReported)
        Log::Error("PreferencesStore: flush failed ({0}), {1} changes kept in memory", failure, _pending.size());
      _flushFailureReported = true;
      return false;
    }
  }
  _flushFailureReported = false;
  // Reached only once the file holds the changes or the store has no file. The order mirrors
  // Commit: clear everything, then apply the single sets and deletions.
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
  // Told after the folding, so an observer that reads committed values sees what was just written.
  if (_commitObserver && !_path.empty()) _commitObserver(true);
  return true;
}

void PreferencesStore::Checkpoint() {
  if (!_db || _readOnly) return;
  int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  // A busy checkpoint is no error: the commits stay in the WAL and a later checkpoint can move
  // them.
  if (rc != SQLITE_OK && rc != SQLITE_BUSY) Log::Error("PreferencesStore: checkpoint failed: {0}", sqlite3_errmsg(_db));
}

void PreferencesStore::OnSceneLoaded(Scene& /*scene*/) { Checkpoint(); }

void PreferencesStore::OnQuit() {
  // Flush comes first so that the last changes are in the WAL when it is folded in; Close comes
  // last because the checkpoint needs the handle.
  Flush();
  Checkpoint();
  Close();
}

}  // namespace ow
