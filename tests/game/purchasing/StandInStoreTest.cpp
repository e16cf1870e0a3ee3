#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/DataFile.h"
#include "game/purchasing/IStoreController.h"
#include "game/purchasing/IStoreListener.h"
#include "game/purchasing/StandInStore.h"
#include "game/purchasing/StandInStoreLedger.h"
#include "game/purchasing/StandInStoreSettings.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

using Mode = StandInStoreSettings::Mode;
using State = StandInStoreLedger::State;

// Writes down every callback as one line; answers purchases with `result`.
class Listener final : public IStoreListener {
 public:
  // Kept in the order of the calls, so comparing the whole list checks order and count as well as
  // content.
  std::vector<std::string> heard;
  // Holds copies, so a test can still read a transaction id or confirm the purchase after the
  // callback has returned.
  std::vector<Product> delivered;
  IStoreController* controller = nullptr;
  PurchaseProcessingResult result = PurchaseProcessingResult::Complete;

  void OnInitialized(IStoreController& c) override {
    controller = &c;
    heard.push_back("initialized");
  }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    heard.push_back("init failed " + std::string(ReasonName(reason)));
  }
  // The overloads with a message add it after a colon and the others do not, so the recorded line
  // also shows which overload the store chose.
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
    heard.push_back("init failed " + std::string(ReasonName(reason)) + ": " + message);
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    heard.push_back("failed " + product.id + " " + std::string(ReasonName(reason)));
  }
  void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) override {
    heard.push_back("failed " + product.id + " " + std::string(ReasonName(description.reason)) + ": " +
                    description.message);
  }
  PurchaseProcessingResult ProcessPurchase(const Product& purchased) override {
    heard.push_back("purchase " + purchased.id);
    delivered.push_back(purchased);
    return result;
  }
};

// A stand-in store over a ledger in the test's folder, selling "pack.a" and "pack.b",
// answering after 0.5 s (2 s slow), without a sheet: the test presses Buy and Cancel.
class StandInStoreTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    NewStore(Mode::Normal);
  }
  // Stands for a fresh start of the game: the store and the listener are new, but the ledger file
  // stays where it was. The old store is destroyed by the first assignment, before the listener it
  // was given goes away.
  void NewStore(Mode mode) {
    store = std::make_unique<StandInStore>();
    StandInStoreSettings settings;
    settings.currencyCode = "EUR";
    settings.answerSeconds = 0.5f;
    settings.slowAnswerSeconds = 2;
    settings.mode = mode;
    // The product pack.c has no price here although Initialize asks for it, which makes it the
    // product this store does not sell.
    settings.prices = {{"pack.a", "0.99", ""}, {"pack.b", "4.99", ""}};
    store->settings = settings;
    store->ledgerPath = LedgerPath();
    store->showSheet = false;
    listener = std::make_unique<Listener>();
  }
  std::string LedgerPath() const { return DataDir() + "/" + StandInStoreLedger::FILE_NAME; }
  void Initialize() {
    ConfigurationBuilder builder;
    builder.AddProduct("pack.a", ProductType::Consumable).AddProduct("pack.c", ProductType::Consumable);
    builder.AddProduct("pack.b", ProductType::Consumable);
    store->Initialize(*listener, builder);
  }
  void Run(float seconds) {
    // Time moves in steps of 0.1 s, so Run(0.6f) is 6 updates. Rounding keeps a product that lands
    // just under a whole number from losing a step.
    const long steps = std::lround(seconds * 10);
    for (long i = 0; i < steps; ++i) store->Update(0.1f);
  }
  // The ledger as the next start reads it from disk.
  std::vector<StandInStoreLedger::Entry> OnDisk() {
    // A separate ledger object reads the file afresh, so the result shows what was written and not
    // what the store holds in memory.
    StandInStoreLedger ledger(LedgerPath());
    ledger.Load();
    return ledger.Entries();
  }

  std::unique_ptr<StandInStore> store;
  std::unique_ptr<Listener> listener;
};

TEST_F(StandInStoreTest, AnswersComeLaterWithTheConfiguredProductsItSells) {
  Initialize();
  EXPECT_TRUE(listener->heard.empty());
  // 0.3 s is short of the 0.5 s answer time, and the second run takes the total to 0.6 s, past it.
  Run(0.3f);
  EXPECT_TRUE(listener->heard.empty());
  Run(0.3f);
  ASSERT_EQ(listener->heard, std::vector<std::string>{"initialized"});
  // The builder listed a, c and b; the unsold one is dropped and the others keep their order.
  ASSERT_EQ(store->Products().size(), 2u);
  EXPECT_EQ(store->Products()[0].id, "pack.a");
  EXPECT_EQ(store->Products()[1].id, "pack.b");
  ASSERT_NE(store->WithId("pack.b"), nullptr);
  EXPECT_EQ(store->WithId("pack.b")->metadata.isoCurrencyCode, "EUR");
  EXPECT_EQ(store->WithId("pack.b")->metadata.localizedPrice, "4.99");
  EXPECT_EQ(store->WithId("pack.c"), nullptr);

  store->InitiatePurchase("pack.c");
  store->InitiatePurchase("pack.a");
  // Still only "initialized": even a refusal that is known at once waits for its answer time and
  // does not come from inside the call.
  EXPECT_EQ(listener->heard.size(), 1u);
  ASSERT_NE(store->SheetProduct(), nullptr);
  EXPECT_EQ(store->SheetProduct()->id, "pack.a");
  store->InitiatePurchase("pack.b");  // the sheet is up
  Run(0.6f);
  // The request for pack.a leaves no line, because nobody pressed Buy or Cancel on its sheet.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"initialized", "failed pack.c ProductUnavailable",
                                                       "failed pack.b ExistingPurchasePending"}));
}

TEST_F(StandInStoreTest, ABoughtPurchaseIsOnDiskBeforeItIsDeliveredAndConsumedWhenComplete) {
  Initialize();
  Run(0.6f);
  store->InitiatePurchase("pack.b");
  store->Buy();
  // Read before any time passes, so the entry must have been written during Buy itself. A game
  // killed at this point would still find its paid purchase.
  std::vector<StandInStoreLedger::Entry> disk = OnDisk();
  ASSERT_EQ(disk.size(), 1u);
  EXPECT_EQ(disk[0].productId, "pack.b");
  EXPECT_EQ(disk[0].state, State::Paid);
  EXPECT_EQ(store->PendingCount(), 1);
  EXPECT_TRUE(listener->delivered.empty());
  Run(0.6f);
  ASSERT_EQ(listener->delivered.size(), 1u);
  EXPECT_EQ(listener->delivered[0].id, "pack.b");
  EXPECT_EQ(listener->delivered[0].transactionId, disk[0].transactionId);
  // The confirmation takes its own round trip.
  EXPECT_EQ(OnDisk()[0].state, State::Paid);
  // The second 0.6 s covers the confirmation, and only then does the entry stop being pending.
  Run(0.6f);
  EXPECT_EQ(OnDisk()[0].state, State::Confirmed);
  EXPECT_EQ(store->PendingCount(), 0);
}

// A purchase paid and not confirmed (the game answered Pending, or was killed first) is
// delivered again after the next start's initialisation, with the same transaction id,
// until it is confirmed.
TEST_F(StandInStoreTest, AnUnconfirmedPurchaseIsDeliveredAgainAtEveryStartUntilConfirmed) {
  // Answering Pending leaves the entry paid, as if the game had not yet handed out the goods.
  listener->result = PurchaseProcessingResult::Pending;
  Initialize();
  Run(0.6f);
  store->InitiatePurchase("pack.a");
  store->Buy();
  Run(0.6f);
  ASSERT_EQ(listener->delivered.size(), 1u);
  const std::string transaction = listener->delivered[0].transactionId;

  // The first restart answers Pending again and so keeps the purchase open; the second answers
  // Complete and closes it.
  for (PurchaseProcessingResult answer : {PurchaseProcessingResult::Pending, PurchaseProcessingResult::Complete}) {
    Restart();
    NewStore(Mode::Normal);
    listener->result = answer;
    Initialize();
    // Long enough for the initialisation, the delivery and the confirmation, each of which waits
    // for an answer of 0.5 s.
    Run(2.5f);
    ASSERT_EQ(listener->delivered.size(), 1u);
    EXPECT_EQ(listener->delivered[0].transactionId, transaction);
    // The store must be ready before old purchases arrive.
    EXPECT_EQ(listener->heard.front(), "initialized");
  }
  Restart();
  NewStore(Mode::Normal);
  // The third start finds the entry confirmed, so nothing may be delivered again.
  Initialize();
  Run(2.5f);
  EXPECT_TRUE(listener->delivered.empty());
  EXPECT_EQ(store->PendingCount(), 0);
}

TEST_F(StandInStoreTest, ALaterConfirmationConsumesAPendingPurchase) {
  listener->result = PurchaseProcessingResult::Pending;
  Initialize();
  Run(0.6f);
  store->InitiatePurchase("pack.a");
  store->Buy();
  Run(0.6f);
  ASSERT_EQ(listener->delivered.size(), 1u);
  EXPECT_EQ(store->PendingCount(), 1);
  store->ConfirmPendingPurchase(listener->delivered[0]);
  // The confirmation is already on its way and belongs to the ledger, not to the listener, so it
  // must finish even with nobody left to hear.
  store->Forget(*listener);  // the shop may go meanwhile
  Run(0.6f);
  EXPECT_EQ(store->PendingCount(), 0);
  EXPECT_EQ(OnDisk()[0].state, State::Confirmed);
}

TEST_F(StandInStoreTest, ModesMisbehaveAsARealStoreCan) {
  const struct {
    Mode mode;
    // In Slow mode the answer takes 2 s, so 1.5 s after Buy nothing has been heard and 4.5 s after
    // it the purchase has arrived.
    float after;  // seconds from the press of Buy (or the request, without a sheet)
    std::vector<std::string> heard;
  } cases[] = {
      {Mode::Normal, 0.6f, {"initialized", "purchase pack.a"}},
      {Mode::Decline, 0.6f, {"initialized", "failed pack.a PaymentDeclined: the stand-in store declined the payment"}},
      {Mode::Cancel, 0.6f, {"initialized", "failed pack.a UserCancelled"}},
      {Mode::Slow, 1.5f, {"initialized"}},
      {Mode::Slow, 4.5f, {"initialized", "purchase pack.a"}},
      {Mode::Pending, 3, {"initialized"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(StandInStoreSettings::ModeName(c.mode)) + " " + std::to_string(c.after));
    Restart();
    // Each row needs an empty ledger: the purchase of the 1.5 s Slow row is still undelivered when
    // its row ends and would otherwise turn up in the next one.
    std::remove(LedgerPath().c_str());
    NewStore(c.mode);
    Initialize();
    // The initialisation is slow as well in Slow mode, so the wait has to pass 2 s there and 0.5 s
    // elsewhere.
    Run(c.mode == Mode::Slow ? 2.1f : 0.6f);
    store->InitiatePurchase("pack.a");
    // Buy is pressed in every row, Cancel and Decline included; the mode decides what comes of it.
    store->Buy();
    Run(c.after);
    EXPECT_EQ(listener->heard, c.heard);
  }
  // The waiting payment goes through by the next start.
  EXPECT_EQ(store->PendingCount(), 1);
  // This part relies on Pending being the last row and on its ledger being left in place, unlike
  // between the rows.
  Restart();
  NewStore(Mode::Normal);
  Initialize();
  Run(2.5f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"initialized", "purchase pack.a"}));
}

TEST_F(StandInStoreTest, AFailedInitialisationAndPurchasesBeforeReadiness) {
  NewStore(Mode::FailInitialization);
  Initialize();
  // Requested before the store has answered the initialisation. The failure is heard after the
  // failed initialisation, not ahead of it.
  store->InitiatePurchase("pack.a");
  Run(0.6f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"init failed PurchasingUnavailable: the stand-in store was told "
                                                       "to fail",
                                                       "failed pack.a PurchasingUnavailable"}));
  EXPECT_FALSE(store->IsInitialized());
}

TEST_F(StandInStoreTest, AForgottenListenerHearsNothingMore) {
  Initialize();
  Run(0.6f);
  store->InitiatePurchase("pack.a");
  store->Buy();
  // Comes after Buy, so the purchase is already recorded; forgetting the listener silences the
  // callbacks but must not drop the entry.
  store->Forget(*listener);
  Run(1);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"initialized"});
  EXPECT_EQ(store->PendingCount(), 1);  // delivered to the next shop
}

TEST(StandInStoreLedgerTest, ItsTextReadsBackAndWhatIsNoLedgerIsRefused) {
  std::vector<StandInStoreLedger::Entry> entries = {
      {"SI1-1", "pack.a", State::Confirmed}, {"SI1-2", "pack.b", State::Paid}, {"SI1-3", "pack.a", State::Deferred}};
  std::vector<StandInStoreLedger::Entry> read;
  std::int64_t next = 0;
  int bad = 0;
  // One unreadable line among good ones is counted and skipped, so the three entries and the next
  // number 4 survive it.
  ASSERT_TRUE(StandInStoreLedger::Read(StandInStoreLedger::Write(entries, 4) + "junk line\n", read, next, bad));
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[1].transactionId, "SI1-2");
  EXPECT_EQ(read[2].state, State::Deferred);
  EXPECT_EQ(next, 4);
  EXPECT_EQ(bad, 1);
  // A line that looks like an entry does not make a ledger by itself; the text as a whole has to
  // be recognised.
  EXPECT_FALSE(StandInStoreLedger::Read("SI1-1 pack.a paid\n", read, next, bad));
}

// A file that is no ledger may hold charged purchases of a newer game: it is never
// written over.
TEST_F(StandInStoreTest, AnUnreadableLedgerIsKeptAsItIs) {
  { std::ofstream(LedgerPath()) << "something else\n"; }
  Initialize();
  // Initialisation goes on in spite of the ledger, so the refusal comes only with the purchase.
  Run(0.6f);
  store->InitiatePurchase("pack.a");
  store->Buy();
  Run(0.6f);
  EXPECT_EQ(Logs().Errors().size(), 1u);
  // Read as plain text and not through the ledger, since the point is that each byte stayed the
  // same.
  std::ifstream in(LedgerPath());
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "something else\n");
  // The purchase itself was refused: it could not be kept.
  EXPECT_EQ(listener->heard.back(), "failed pack.a Unknown: the stand-in store could not record the purchase");
}

TEST(StandInStoreSettingsTest, ModesPricesAndBadProducts) {
  for (const char* name : {"normal", "fail-init", "decline", "cancel", "slow", "pending"}) {
    auto mode = StandInStoreSettings::ParseMode(name);
    ASSERT_TRUE(mode) << name;
    EXPECT_EQ(StandInStoreSettings::ModeName(*mode), name);
  }
  // Names are matched by exact case.
  EXPECT_FALSE(StandInStoreSettings::ParseMode("Normal"));
  for (const char* good : {"0.99", "120", "19.99"}) EXPECT_TRUE(StandInStoreSettings::IsDecimal(good)) << good;
  for (const char* bad : {"", ".99", "1.", "1.2.3", "-1", "$1", "1,5"})
    EXPECT_FALSE(StandInStoreSettings::IsDecimal(bad)) << bad;

  // This test has no engine fixture, so it captures the log itself to count the errors.
  test::LogCapture logs;
  StandInStoreSettings settings;
  settings.FillFrom(DataFile::Parse(R"({"currencyCode": "JPY", "answerSeconds": 1, "slowAnswerSeconds": 9,
      "mode": "sometimes", "products": [{"id": "a", "price": "120"}, {"id": "b c", "price": "1"},
      {"id": "d", "price": "1,5"}]})",
                                    StandInStoreSettings::FILE_NAME, StandInStoreSettings::Rules()));
  EXPECT_EQ(settings.currencyCode, "JPY");
  EXPECT_EQ(settings.mode, StandInStoreSettings::Mode::Normal);
  ASSERT_EQ(settings.prices.size(), 1u);
  EXPECT_EQ(settings.prices[0].price, "120");
  // One error each for the unknown mode, the id with a space and the price with a comma. The mode
  // falls back to Normal, the two bad products are left out, and only product a remains.
  EXPECT_EQ(logs.Errors().size(), 3u);
}

}  // namespace
}  // namespace ow::game
