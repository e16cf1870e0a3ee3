// Save-heavy play for scripts/crash-test, and the check that follows each kill.
//
//   crash_writer write DIR SEED   plays until killed: coins only grow, levels are won and the
//                                 board changes; after every successful save the committed
//                                 values go to DIR/committed (written whole, fsync'd, renamed).
//   crash_writer check DIR        opens the save through the game's own code and compares it
//                                 with DIR/committed. Exit 0: intact; 1: a value went back;
//                                 2: the store was damaged or could not be opened.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/assets/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/profile/StringUtils.h"

namespace {

using ow::game::PlayerData;
using ow::game::StringUtils;

struct Committed {
  int coins = 0;
  int win = 0;
  std::string board;
};

std::unique_ptr<ow::Engine> MakeEngine(const std::string& dir, std::uint64_t seed) {
  ow::EngineOptions options;
  options.seed = seed;
  options.headless = true;
  options.dataDir = dir;
  options.assetsDir = OREWHEEL_SOURCE_ASSETS;
  auto engine = std::make_unique<ow::Engine>(std::move(options));
  engine->AddSystem<ow::PreferencesStore>(dir);
  return engine;
}

bool WriteCommitted(const std::string& dir, const PlayerData& p) {
  std::string text = std::to_string(p.Coins) + " " + std::to_string(p.CurrentWin) + " " +
                     StringUtils::IntListToString(p.OwnedWeapons) + "\n";
  std::string temp = dir + "/committed.tmp";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
  close(fd);
  if (!ok || std::rename(temp.c_str(), (dir + "/committed").c_str()) != 0) return false;
  int dirFd = open(dir.c_str(), O_RDONLY);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

bool ReadCommitted(const std::string& dir, Committed& committed) {
  std::ifstream in(dir + "/committed");
  return static_cast<bool>(in >> committed.coins >> committed.win >> committed.board);
}

int Write(const std::string& dir, std::uint64_t seed) {
  auto engine = MakeEngine(dir, seed);
  PlayerData& p = ow::game::DataAssets::Get<PlayerData>();
  p.LoadLocalData();
  // What was loaded is committed, whether or not the side file heard of it before the kill.
  if (!WriteCommitted(dir, p)) return 3;
  auto& store = ow::PreferencesStore::Instance();
  for (int round = 1;; ++round) {
    p.AddCoins(ow::Random::Range(1, 6), true);
    for (int cell = 0; cell < PlayerData::MAX_OWNED_WEAPONS; ++cell)
      if (ow::Random::Range(0, 3) == 0) p.OwnedWeapons[static_cast<size_t>(cell)] = ow::Random::Range(-1, 12);
    if (round % 7 == 0) p.OnWin();
    if (!p.SaveData()) return 4;
    if (!WriteCommitted(dir, p)) return 3;
    if (round % 25 == 0) store.Checkpoint();
  }
}

int Check(const std::string& dir) {
  std::vector<std::string> errors;
  ow::Log::SetSink([&](ow::LogLevel level, std::string_view line) {
    if (level == ow::LogLevel::Error) errors.emplace_back(line);
  });
  Committed before;
  bool haveSide = ReadCommitted(dir, before);
  auto engine = MakeEngine(dir, 1);
  PlayerData& p = ow::game::DataAssets::Get<PlayerData>();
  p.LoadLocalData();
  for (const auto& line : errors) std::cerr << "check: " << line << "\n";
  if (!errors.empty() || ow::PreferencesStore::Instance().IsReadOnly()) return 2;
  if (!haveSide) return 0;  // killed before the first save
  std::string board = StringUtils::IntListToString(p.OwnedWeapons);
  // The save in flight at the kill may have reached the store and not the side file.
  bool lost = p.Coins < before.coins || p.CurrentWin < before.win || (p.Coins == before.coins && board != before.board);
  if (lost) {
    std::cerr << "check: stored " << p.Coins << " " << p.CurrentWin << " " << board << ", committed " << before.coins
              << " " << before.win << " " << before.board << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "write") return Write(args[1], std::strtoull(args[2].c_str(), nullptr, 10));
  if (args.size() == 2 && args[0] == "check") return Check(args[1]);
  std::cerr << "usage: crash_writer write DIR SEED | crash_writer check DIR\n";
  return 64;
}
