// The check scripts/crash-test runs after each kill of the autoplaying game.
//
//   crash_check SAVES COMMITS   opens the save folder SAVES through the game's own code and
//                               compares it with COMMITS, the game's --commit-log.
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
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/assets/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/profile/TextKeys.h"

namespace {

struct Figures {
  std::string coins, level;
  bool operator==(const Figures&) const = default;
};

std::string Text(const Figures& f) { return f.coins + " " + f.level; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: crash_check SAVES COMMITS [LEVEL]\n";
    return 64;
  }
  const std::string saves = argv[1];
  std::vector<std::string> errors;
  ow::Log::SetSink([&](ow::LogLevel level, std::string_view line) {
    if (level == ow::LogLevel::Error) errors.emplace_back(line);
  });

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
