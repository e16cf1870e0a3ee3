// The checks scripts/crash-test runs after each kill of the game.
//
//   crash_check SAVES COMMITS   opens the save folder SAVES through the game's own code and
//                               compares it with COMMITS, the game's --commit-log.
//   crash_check --damage SAVES  writes a save of known values into SAVES and damages the
//                               index of its keys, so the next start salvages it.
//   crash_check --salvaged SAVES
//                               opens SAVES through the game's own code (salvaging it when
//                               the game was killed before it did) and requires every value
//                               the damaged save held, in a store that opens clean again.
//   crash_check SAVES COMMITS LEVEL
//                               also requires the store to be on level LEVEL still, for a
//                               run that gave that level up: a level left is never won.
//
// What counts as committed is what the store held at its last successful flush: the
// game logs "pending COINS LEVEL" (synced) before each commit and "committed COINS LEVEL"
// after it, so after a kill the store must hold the last committed figures, or those of
// the pending line after them when the kill came between the commit and its confirmation.
// Anything else means a won level or a coin the store had committed went back (or moved
// on to figures nobody committed). Exit 0: as committed; 1: a value went back; 2: the
// store was damaged or could not be opened.
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/context/DataAssets.h"
#include "game/context/TextKeys.h"
#include "game/core/profile/PlayerData.h"

namespace {

struct Figures {
  std::string coins, level;
  bool operator==(const Figures&) const = default;
};

std::string Text(const Figures& f) { return f.coins + " " + f.level; }

// The save --damage writes: profile figures the game does not change at start, and enough
// other rows that the keys' index spans pages of its own.
std::vector<std::pair<std::string, std::string>> KnownValues() {
  using ow::game::TextKeys;
  std::vector<std::pair<std::string, std::string>> values = {
      {TextKeys::PREFS_COINS, "987654"},
      {TextKeys::PREFS_CURRENT_WIN, "23"},
      {TextKeys::PREFS_OWNED_WEAPONS, "0_3_-1_0_0_0_0_0_0_7_2_0_0_0_0_0_0"},
  };
  for (int i = 0; i < 400; ++i) values.emplace_back("crash_check_" + std::to_string(i), std::to_string(i * 7919));
  return values;
}

int Damage(const std::string& saves) {
  namespace fs = std::filesystem;
  fs::remove_all(saves);
  {
    ow::PreferencesStore store(saves);
    for (const auto& [key, value] : KnownValues()) store.SetString(key, value);
    if (!store.Flush()) return 2;
    store.OnQuit();
  }
  const std::string path = saves + "/" + ow::PreferencesStore::FILE_NAME;
  sqlite3* db = nullptr;
  int page = 0, pageSize = 0;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master"
                           " WHERE type = 'index'",
                           -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      page = sqlite3_column_int(stmt, 0);
      pageSize = sqlite3_column_int(stmt, 1);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  if (page <= 0 || pageSize <= 0 || fs::exists(path + "-wal")) return 2;
  // The index's root page past its header: the table still reads, the quick check fails.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(page - 1) * pageSize + 8);
  for (int i = 8; i < pageSize; ++i) file.put(static_cast<char>(0xA5));
  return file.good() ? 0 : 2;
}

int CheckSalvaged(const std::string& saves, std::vector<std::string>& errors) {
  int missing = 0;
  {
    ow::PreferencesStore store(saves);
    if (store.IsReadOnly()) return 2;
    for (const auto& [key, value] : KnownValues()) {
      auto stored = store.ValueText(key, true);
      if (stored == value) continue;
      if (++missing <= 3)
        std::cerr << "check: " << key << " holds " << stored.value_or("nothing") << ", not " << value << "\n";
    }
  }
  if (missing > 0) {
    std::cerr << "check: the salvaged save lost " << missing << " of " << KnownValues().size() << " values\n";
    return 1;
  }
  // The open above may have salvaged the save itself; the next one finds nothing to mend.
  errors.clear();
  ow::PreferencesStore again(saves);
  for (const auto& line : errors) std::cerr << "check: " << line << "\n";
  return errors.empty() && !again.IsReadOnly() ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: crash_check SAVES COMMITS [LEVEL] | --damage SAVES | --salvaged SAVES\n";
    return 64;
  }
  std::vector<std::string> errors;
  ow::Log::SetSink([&](ow::LogLevel level, std::string_view line) {
    if (level == ow::LogLevel::Error) errors.emplace_back(line);
  });
  if (mode == "--damage") return Damage(argv[2]);
  if (mode == "--salvaged") return CheckSalvaged(argv[2], errors);
  const std::string saves = argv[1];

  // The last committed figures and the pending ones logged after them. A line cut short
  // by the kill is no line.
  std::optional<Figures> committed, pending;
  std::ifstream log(argv[2]);
  for (std::string line; std::getline(log, line);) {
    if (log.eof()) break;  // no line end: cut short
    std::istringstream words(line);
    std::string kind;
    Figures f;
    if (!(words >> kind >> f.coins >> f.level)) continue;
    if (kind == "committed") {
      committed = f;
      pending.reset();
    } else if (kind == "pending") {
      pending = f;
    }
  }

  ow::EngineOptions options;
  options.seed = 1;
  options.headless = true;
  options.dataDir = saves;
  options.assetsDir = OREWHEEL_SOURCE_ASSETS;
  ow::Engine engine(std::move(options));
  auto& store = engine.AddSystem<ow::PreferencesStore>(saves);
  ow::game::PlayerData& profile = ow::game::DataAssets::Get<ow::game::PlayerData>();
  profile.LoadLocalData();
  for (const auto& line : errors) std::cerr << "check: " << line << "\n";
  if (!errors.empty() || store.IsReadOnly()) return 2;

  using ow::game::TextKeys;
  auto stored = [&](const char* key) { return store.ValueText(key, true); };
  if (!stored(TextKeys::PREFS_COINS) && !committed) return 0;  // killed before the first commit
  // Absent keys read as the commit log writes them.
  Figures now{stored(TextKeys::PREFS_COINS).value_or("0"), stored(TextKeys::PREFS_CURRENT_WIN).value_or("0")};
  if (argc == 4 && profile.CurrentWin != std::atoi(argv[3])) {
    std::cerr << "check: level " << argv[3] << " was given up, but the store is on level " << profile.CurrentWin
              << "\n";
    return 1;
  }
  if ((committed && now == *committed) || (pending && now == *pending)) return 0;
  std::cerr << "check: the store holds " << Text(now) << ", last committed "
            << (committed ? Text(*committed) : "nothing") << (pending ? ", pending " + Text(*pending) : "") << "\n";
  return 1;
}
