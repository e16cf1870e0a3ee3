/*
 * Tests the in-app purchase shop from the price on a button to coins saved on disk. The shop
 * registers as listener with a fake store, which records what it is asked and delivers purchases
 * when a test says so. A delivery adds the pack's coins and commits them together with a mark for
 * the transaction, and its return value tells the store whether the purchase is finished.
 * Deliveries can repeat, so much of the checking is about paying once, also across a restart or a
 * failed commit.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/context/DataAssets.h"
#include "game/context/GameContext.h"
#include "game/context/TextKeys.h"
#include "game/core/profile/PlayerData.h"
#include "game/purchasing/IPurchasingService.h"
#include "game/purchasing/IStoreController.h"
#include "game/purchasing/IStoreListener.h"
#include "game/shop/IapShop.h"
#include "game/shop/IapShopBtn.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/ShopScreen.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// The sprite markup that follows the number on a reward label, as in 100 and then the coin.
constexpr const char* COIN = "<sprite name=\"coin_o\">";

// A store the test answers for: it records what the shop asks and calls back when told.
class FakeStore final : public IPurchasingService, public IStoreController {
 public:
  std::vector<Product> products;
  // Ids the shop registered, ids it asked to buy and transactions it confirmed, each in call
  // order.
  std::vector<std::string> configured, purchases, confirmed;
  // Not owned, and null until the shop's Init reaches Initialize.
  IStoreListener* listener = nullptr;

  void Initialize(IStoreListener& l, const ConfigurationBuilder& configuration) override {
    listener = &l;
    for (const ProductDefinition& p : configuration.products) configured.push_back(p.id);
  }
  // Compares first, so that a shop going away cannot disconnect a different one that has since
  // registered.
  void Forget(IStoreListener& l) override {
    if (listener == &l) listener = nullptr;
  }
  bool IsInitialized() const override { return true; }
  int PendingCount() const override { return 0; }
  const std::vector<Product>& Products() const override { return products; }
  // The result points into `products` and stays valid only until that list is changed. An unknown
  // id gives null.
  const Product* WithId(const std::string& id) const override {
    auto it = std::find_if(products.begin(), products.end(), [&](const Product& p) { return p.id == id; });
    return it == products.end() ? nullptr : &*it;
  }
  void InitiatePurchase(const std::string& id) override { purchases.push_back(id); }
  void ConfirmPendingPurchase(const Product& p) override { confirmed.push_back(p.transactionId); }

  // Ready and Deliver call the listener without a check, so the shop has to be initialised before
  // either is used.
  void Ready() { listener->OnInitialized(*this); }
  // Plays the store handing over a paid purchase. Complete lets the store forget it, while Pending
  // means it will be delivered again.
  PurchaseProcessingResult Deliver(const std::string& id, const std::string& transaction) {
    return listener->ProcessPurchase(Product{id, ProductType::Consumable, {}, transaction});
  }
};

// The real shop screen over three packs, "pack.small" 100 coins, "pack.big" 1000 and
// "pack.gone" 50, which the store does not sell; the profile starts with 200 coins.
class IapShopTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    // The coins must be stored before Build, which loads the profile from these values.
    PreferencesStore::Instance().SetInt(TextKeys::PREFS_COINS, 200);
    Build({{"shop_pack_handful", "pack.small", "", "$1.00", 100},
           {"shop_pack_sack", "pack.big", "", "$5.00", 1000},
           {"shop_pack_chest", "pack.gone", "", "$0.50", 50}});
  }
  void Build(std::vector<ConsumableItem> items) {
    ShopCatalogue& catalogue = DataAssets::Get<ShopCatalogue>();
    catalogue.Load();
    // Replaces the loaded packs after Load, so the test's own list is the one the screen is built
    // from.
    catalogue.items = std::move(items);
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<UICanvas>();
    shop = ShopScreen::Build(canvasObject->GetTransform(), GameContext::Of(GetEngine()));
    // An earlier shop of the test keeps its store until the scene goes.
    fake = fakes.emplace_back(std::make_unique<FakeStore>()).get();
    fake->products = {{"pack.small", ProductType::Consumable, {"USD", "0.99", "Small"}, {}},
                      {"pack.big", ProductType::Consumable, {"EUR", "4.50", "Big"}, {}}};
    // The fake has to be in place before Init, because Init is where the shop registers its
    // products with the service.
    shop->service = fake;
    DataAssets::Get<PlayerData>().LoadLocalData();
    shop->Init();
    Step();
  }
  std::string Price(std::size_t i) { return shop->btns[i]->priceLabel->GetText(); }
  int Coins() { return DataAssets::Get<PlayerData>().Coins; }
  // Reads what has been committed, not the value held in memory. The two differ after a failed
  // commit, which the pending purchase test relies on.
  std::optional<std::string> Committed(const std::string& key) {
    return PreferencesStore::Instance().ValueText(key, true);
  }

  // Held through pointers, so that a fake keeps its address when the list grows and shops built
  // earlier stay connected to theirs.
  std::vector<std::unique_ptr<FakeStore>> fakes;
  FakeStore* fake = nullptr;
  IapShop* shop = nullptr;
};

TEST_F(IapShopTest, ButtonsShowConfiguredPricesUntilTheStoreIsReadyThenItsCodeAndPrice) {
  EXPECT_EQ(fake->configured, (std::vector<std::string>{"pack.small", "pack.big", "pack.gone"}));
  EXPECT_EQ(shop->btns[0]->rewardLabel->GetText(), std::string("100") + COIN);
  EXPECT_EQ(Price(0), "$1.00");
  EXPECT_EQ(Price(1), "$5.00");
  // Before the store is ready a press asks it for nothing.
  shop->OnPurchaseButtonClick(0);
  EXPECT_TRUE(fake->purchases.empty());

  fake->Ready();
  EXPECT_TRUE(shop->IsReady());
  // The store's currency code and price are joined without a space and replace the configured
  // $1.00. The reward label does not depend on the store.
  EXPECT_EQ(Price(0), "USD0.99");
  EXPECT_EQ(Price(1), "EUR4.50");
  EXPECT_EQ(shop->btns[1]->rewardLabel->GetText(), std::string("1000") + COIN);
}

TEST_F(IapShopTest, AProductTheStoreLacksKeepsItsPriceAndItsFailedPurchaseIsOnlyLogged) {
  fake->Ready();
  EXPECT_EQ(Price(2), "$0.50");
  // A pack the store does not list can still be pressed; the request goes out and the refusal
  // comes back as a failure.
  shop->OnPurchaseButtonClick(2);
  ASSERT_EQ(fake->purchases, std::vector<std::string>{"pack.gone"});
  fake->listener->OnPurchaseFailed(Product{"pack.gone", ProductType::Consumable, {}, {}},
                                   PurchaseFailureReason::ProductUnavailable);
  // The second form of the callback carries a message, and that text is logged in place of the
  // reason's name.
  fake->listener->OnPurchaseFailed(Product{"pack.gone", ProductType::Consumable, {}, {}},
                                   PurchaseFailureDescription{"pack.gone", PurchaseFailureReason::Unknown, "no such"});
  EXPECT_TRUE(Logs().Contains("IapShop: OnPurchaseFailed Product pack.gone ProductUnavailable"));
  EXPECT_TRUE(Logs().Contains("IapShop: OnPurchaseFailed Product pack.gone no such"));
  EXPECT_TRUE(Logs().Errors().empty());
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Price(2), "$0.50");
  EXPECT_TRUE(shop->IsReady());
}

TEST_F(IapShopTest, AFailedInitialisationIsLoggedAndLeavesTheShopNotReady) {
  fake->listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
  // Both forms of the callback are covered: the second adds its message after the reason.
  fake->listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "offline");
  EXPECT_TRUE(Logs().Contains("IapShop: OnInitializeFailed NoProductsAvailable"));
  EXPECT_TRUE(Logs().Contains("IapShop: OnInitializeFailed PurchasingUnavailable offline"));
  EXPECT_TRUE(Logs().Errors().empty());
  EXPECT_FALSE(shop->IsReady());
  EXPECT_EQ(Price(0), "$1.00");
  shop->OnPurchaseButtonClick(0);
  EXPECT_TRUE(fake->purchases.empty());
}

TEST_F(IapShopTest, APurchasePaysItsPackCommittedWithItsTransactionAndCelebrates) {
  fake->Ready();
  shop->OnPurchaseButtonClick(1);
  EXPECT_EQ(fake->purchases, std::vector<std::string>{"pack.big"});
  // The starting 200 coins plus the pack's 1000 make 1200.
  EXPECT_EQ(fake->Deliver("pack.big", "t-1"), PurchaseProcessingResult::Complete);
  EXPECT_EQ(Coins(), 1200);
  EXPECT_TRUE(Logs().Contains("Purchase Complete pack.big"));
  // On disk together, before the store hears "complete".
  EXPECT_EQ(Committed(TextKeys::PREFS_COINS), "1200");
  // The mark is stored under the transaction's own key with the coins paid as its value. It is
  // what a later delivery of the same transaction is recognised by.
  EXPECT_EQ(Committed(std::string(IapShop::PAID_KEY_PREFIX) + "t-1"), "1000");
  EXPECT_TRUE(shop->fx->ActiveSelf());
  EXPECT_EQ(shop->Celebrations(), 1);
}

TEST_F(IapShopTest, ATransactionPaidBeforePaysNothingAgainEvenAfterARestart) {
  fake->Ready();
  EXPECT_EQ(fake->Deliver("pack.small", "t-7"), PurchaseProcessingResult::Complete);
  // The repeat answers Complete although it pays nothing, since any other answer would make the
  // store deliver it again. Coins go from 200 to 300 once.
  EXPECT_EQ(fake->Deliver("pack.small", "t-7"), PurchaseProcessingResult::Complete);
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(shop->Celebrations(), 1);

  Restart();
  OpenEmptyScene();
  // SetUp is not run again, so the 300 coins found here come from the file and not from a fresh
  // 200.
  Build({{"shop_pack_handful", "pack.small", "", "$1.00", 100}});
  EXPECT_EQ(Coins(), 300);
  fake->Ready();
  EXPECT_EQ(fake->Deliver("pack.small", "t-7"), PurchaseProcessingResult::Complete);
  // A new transaction for the same pack is a new purchase and does pay: 300 + 100 = 400.
  EXPECT_EQ(fake->Deliver("pack.small", "t-8"), PurchaseProcessingResult::Complete);
  EXPECT_EQ(Coins(), 400);
}

TEST_F(IapShopTest, TwoItemsWithOneIdPayTheFirstItemsReward) {
  Build({{"shop_pack_handful", "pack.same", "", "$1.00", 100}, {"shop_pack_sack", "pack.same", "", "$5.00", 1000}});
  fake->Ready();
  fake->Deliver("pack.same", "t-1");
  // The first match wins, giving 200 + 100 = 300; the second item would have made it 1200.
  EXPECT_EQ(Coins(), 300);
}

TEST_F(IapShopTest, AnUnknownProductPaysNothingAndIsStillComplete) {
  fake->Ready();
  // Answering Pending would bring back, again and again, a purchase that no pack can ever pay.
  EXPECT_EQ(fake->Deliver("pack.unknown", "t-1"), PurchaseProcessingResult::Complete);
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(shop->Celebrations(), 0);
  EXPECT_FALSE(shop->fx->ActiveSelf());
}

TEST_F(IapShopTest, ShowingTheShopHidesAnEffectLeftOn) {
  fake->Ready();
  // The delivery leaves the celebration effect switched on, which is the state that opening the
  // shop has to clear.
  fake->Deliver("pack.small", "t-1");
  ASSERT_TRUE(shop->fx->ActiveSelf());
  shop->Show();
  EXPECT_FALSE(shop->fx->ActiveSelf());
}

// The save store cannot commit (another process holds its file): the coins are paid in
// memory, the purchase stays with the store, and once a commit goes through the delivery
// that follows pays nothing more and is confirmed.
TEST_F(IapShopTest, APurchaseWhoseCommitFailsStaysPendingAndIsPaidOnce) {
  fake->Ready();
  PreferencesStore& prefs = PreferencesStore::Instance();
  // With no waiting time a locked file fails the commit at once instead of holding up the test.
  prefs.SetBusyTimeout(0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((DataDir() + "/" + PreferencesStore::FILE_NAME).c_str(), &other), SQLITE_OK);
  // An exclusive transaction on a second connection blocks writes by the shop's store until it
  // ends.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_EQ(fake->Deliver("pack.small", "t-9"), PurchaseProcessingResult::Pending);
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Committed(TextKeys::PREFS_COINS), "200");
  // A repeat while the file is still locked must not turn into Complete, as nothing has reached
  // the disk yet.
  EXPECT_EQ(fake->Deliver("pack.small", "t-9"), PurchaseProcessingResult::Pending);

  // Rolling back frees the lock and leaves the file's content as it was.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(fake->Deliver("pack.small", "t-9"), PurchaseProcessingResult::Complete);
  // Three deliveries add up to one payment: 300, not 400 or 500.
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Committed(TextKeys::PREFS_COINS), "300");
}

}  // namespace
}  // namespace ow::game
