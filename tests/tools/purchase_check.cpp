// The save and the check of scripts/crash-test's kills during coin purchases.
//
//   purchase_check prepare SAVES        writes a save in SAVES: level 2 (the shop's button
//                                       shows), the tutorial done, a known coin balance
//   purchase_check check SAVES          after a kill: the stand-in store's ledger and the
//                                       save agree; prints "charged N unconfirmed U
//                                       paid-unconfirmed P": the purchases charged, those
//                                       the kill left unconfirmed, and those of them
//                                       whose coins were already committed
//   purchase_check settled SAVES        after a restart has let the store deliver again:
//                                       every charged purchase paid once and confirmed
//
// They agree when the coins are the balance before plus the pack of every charged
// purchase whose transaction the save marks paid, each marked once, and every purchase
// the store holds confirmed is marked paid (confirmed only after its commit).
// Exit 0 when they agree; 1 when they do not (coins lost or paid twice); 2 when the save
// or the ledger could not be read.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/context/DataAssets.h"
#include "game/context/TextKeys.h"
#include "game/core/profile/PlayerData.h"
#include "game/purchasing/StandInStoreLedger.h"
#include "game/shop/IapShop.h"
#include "game/shop/ShopCatalogue.h"

namespace {

using ow::game::StandInStoreLedger;

constexpr int COINS = 1000;

int Prepare(ow::PreferencesStore& store) {
  store.SetInt(ow::game::TextKeys::PREFS_CURRENT_WIN, 2);
  store.SetInt(ow::game::TextKeys::PREFS_COINS, COINS);
  store.SetInt(ow::game::TextKeys::PREFS_TUTORIAL, 1);
  return store.Flush() ? 0 : 2;
}

int RewardOf(const std::string& productId) {
  for (const ow::game::ConsumableItem& item : ow::game::DataAssets::Get<ow::game::ShopCatalogue>().items)
    if (item.Id == productId) return item.reward;
  return 0;
}

int Check(ow::PreferencesStore& store, const StandInStoreLedger& ledger, int coins, bool settled) {
  long long expected = COINS;
  int unconfirmed = 0, paidUnconfirmed = 0, faults = 0;
  for (const StandInStoreLedger::Entry& entry : ledger.Entries()) {
    const auto paid = store.ValueText(ow::game::IapShop::PAID_KEY_PREFIX + entry.transactionId, true);
    const bool confirmed = entry.state == StandInStoreLedger::State::Confirmed;
    if (paid) expected += RewardOf(entry.productId);
    if (!confirmed) ++unconfirmed;
    if (!confirmed && paid) ++paidUnconfirmed;
    if (confirmed && !paid) {
      std::cerr << "check: " << entry.transactionId << " confirmed with no payment committed\n";
      ++faults;
    }
    if (settled && (!confirmed || !paid)) {
      std::cerr << "check: " << entry.transactionId << " still " << StandInStoreLedger::StateName(entry.state)
                << (paid ? ", paid" : ", unpaid") << " after the restart\n";
      ++faults;
    }
  }
  if (coins != expected) {
    std::cerr << "check: coins " << coins << ", the ledger's paid purchases make " << expected << "\n";
    ++faults;
  }
  std::cout << "charged " << ledger.Entries().size() << " unconfirmed " << unconfirmed << " paid-unconfirmed "
            << paidUnconfirmed << "\n";
  return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode != "prepare" && mode != "check" && mode != "settled") {
    std::cerr << "usage: purchase_check prepare|check|settled SAVES\n";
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

  ow::game::DataAssets::Get<ow::game::ShopCatalogue>().Load();
  ow::game::PlayerData& profile = ow::game::DataAssets::Get<ow::game::PlayerData>();
  profile.LoadLocalData();
  StandInStoreLedger ledger(saves + "/" + StandInStoreLedger::FILE_NAME);
  ledger.Load();
  for (const auto& line : errors) std::cerr << "check: " << line << "\n";
  if (!errors.empty() || store.IsReadOnly()) return 2;
  return Check(store, ledger, profile.Coins, mode == "settled");
}
