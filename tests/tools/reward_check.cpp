// The save and the check of scripts/crash-test's kills while the new-pickaxe dialog is open.
//
//   reward_check prepare SAVES   writes a save in SAVES: level 2, two bronze pickaxes
//                                (tier 4, never revealed) side by side on board cells 0
//                                and 1, and a known coin balance
//   reward_check check SAVES     opens SAVES through the game's own code and prints what
//                                became of that merge's discovery reward:
//                                "unmerged"  the merge never reached the disk;
//                                "offered"   merged, the reward owed and not yet paid;
//                                "paid"      merged, the reward paid once and the pickaxe
//                                            marked revealed
//
// Exit 0 with one of the three; 1 when the save holds anything else (a reward lost, paid
// twice, or paid without the mark); 2 when the store was damaged or could not be opened.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/context/DataAssets.h"
#include "game/context/TextKeys.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/profile/StringUtils.h"

namespace {

using ow::game::PlayerData;
using ow::game::TextKeys;

constexpr int COINS = 7;
constexpr int MERGED = 4;  // the pair's tier; the merge reaches MERGED + 1

int Prepare(ow::PreferencesStore& store) {
  std::vector<int> owned(PlayerData::OWNED_WEAPONS_LENGTH, 0);
  owned[0] = owned[1] = MERGED;
  owned[PlayerData::MAX_OWNED_WEAPONS] = 1;
  store.SetInt(TextKeys::PREFS_CURRENT_WIN, 2);
  store.SetInt(TextKeys::PREFS_COINS, COINS);
  store.SetInt(TextKeys::PREFS_TUTORIAL, 1);
  store.SetString(TextKeys::PREFS_OWNED_WEAPONS, ow::game::StringUtils::IntListToString(owned));
  store.SetString(TextKeys::PREFS_REVEALED_WEAPONS, PlayerData::DEFAULT_REVEALED_WEAPONS);
  return store.Flush() ? 0 : 2;
}

int Check(const PlayerData& profile) {
  const int reached = MERGED + 1;
  const int reward = ow::game::DataAssets::Get<ow::game::PickaxesDB>().Get(reached).discoverReward;
  const std::vector<int>& owned = profile.OwnedWeapons;
  const bool unmerged = owned[0] == MERGED && owned[1] == MERGED;
  const bool merged = owned[0] == 0 && owned[1] == reached;
  const bool revealed = profile.IsWeaponRevealed(reached);
  const int pending = profile.NewWeaponPending;
  if (unmerged && !revealed && pending == 0 && profile.Coins == COINS) {
    std::cout << "unmerged\n";
    return 0;
  }
  if (merged && !revealed && pending == reached && profile.Coins == COINS) {
    std::cout << "offered\n";
    return 0;
  }
  if (merged && revealed && pending == 0 && profile.Coins == COINS + reward) {
    std::cout << "paid\n";
    return 0;
  }
  std::cerr << "check: board " << ow::game::StringUtils::IntListToString(owned) << ", coins " << profile.Coins << " ("
            << COINS << " before, reward " << reward << "), pickaxe " << reached
            << (revealed ? " revealed" : " not revealed") << ", pending " << pending << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode != "prepare" && mode != "check") {
    std::cerr << "usage: reward_check prepare|check SAVES\n";
    return 64;
  }
  const std::string saves = argv[2];
  std::vector<std::string> errors;
  ow::Log::SetSink([&](ow::LogLevel level, std::string_view line) {
    if (level == ow::LogLevel::Error) errors.emplace_back(line);
  });
  ow::EngineOptions options;
  options.seed = 1;
  options.headless = true;
  options.dataDir = saves;
  options.assetsDir = OREWHEEL_SOURCE_ASSETS;
  ow::Engine engine(std::move(options));
  auto& store = engine.AddSystem<ow::PreferencesStore>(saves);
  if (mode == "prepare") return Prepare(store);

  ow::game::DataAssets::Get<ow::game::PickaxesDB>().Load();
  PlayerData& profile = ow::game::DataAssets::Get<PlayerData>();
  profile.LoadLocalData();
  for (const auto& line : errors) std::cerr << "check: " << line << "\n";
  if (!errors.empty() || store.IsReadOnly()) return 2;
  return Check(profile);
}
