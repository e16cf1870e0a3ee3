/*
 * Plays a store inside the process, with a ledger on disk and a queue of delayed answers. Requests
 * never call the listener directly: Later queues an action, and Update runs it once its time is
 * up. A purchase goes from InitiatePurchase, which opens it in _sheet, through Buy, which records
 * it as paid, to Deliver, which offers it to the listener, and Confirm, which closes the entry.
 * Initialize has to come first, as it opens the ledger and fills the product list.
 */
#include "game/purchasing/StandInStore.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/localization/LocalizationManager.h"
#include "game/purchasing/IStoreListener.h"
#include "game/purchasing/PaymentSheet.h"

namespace ow::game {
namespace {

std::int64_t NowMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// The sheet holds a pointer to this store, so it must not stay behind.
StandInStore::~StandInStore() { CloseSheet(); }

// Loads on first use, unless settings were already put in place. The mode override is applied on
// each call, so changing it takes effect at the next step of a purchase.
StandInStoreSettings& StandInStore::Settings() {
  if (!settings) {
    settings.emplace();
    settings->Load();
  }
  if (mode) settings->mode = *mode;
  return *settings;
}

float StandInStore::AnswerSeconds() {
  const StandInStoreSettings& s = Settings();
  return s.mode == StandInStoreSettings::Mode::Slow ? s.slowAnswerSeconds : s.answerSeconds;
}

void StandInStore::Later(std::function<void()> action, bool toListener) {
  // The delay is fixed here; a later change of mode does not move answers already queued.
  _answers.push_back({AnswerSeconds(), std::move(action), toListener});
}

// Confirmations are queued with toListener false and survive this, so a purchase a departing
// listener has accepted is still confirmed.
void StandInStore::DropListenerAnswers() {
  std::erase_if(_answers, [](const Answer& answer) { return answer.toListener; });
}

void StandInStore::OpenLedger() {
  // Once per store object: when a second shop initialises in the same run, deferred payments stay
  // deferred.
  if (_ledgerOpen) return;
  _ledgerOpen = true;
  if (!ledgerPath) {
    const std::string& folder = Engine::Exists() ? Application::PersistentDataPath() : std::string();
    ledgerPath = folder.empty() ? std::string() : folder + "/" + StandInStoreLedger::FILE_NAME;
  }
  _ledger = StandInStoreLedger(*ledgerPath);
  _ledger.Load();
  // A new run: the payments that were waiting have gone through.
  bool cleared = false;
  for (const StandInStoreLedger::Entry& entry : _ledger.Entries())
    if (entry.state == StandInStoreLedger::State::Deferred) {
      // Entries is read-only here, so the change goes through Find. It alters a state in place and
      // adds or removes nothing, which keeps the loop valid.
      _ledger.Find(entry.transactionId)->state = StandInStoreLedger::State::Paid;
      cleared = true;
    }
  if (cleared) _ledger.Save();
}

void StandInStore::Initialize(IStoreListener& listener, const ConfigurationBuilder& configuration) {
  _listener = &listener;
  _initialized = false;
  // A new listener may arrive without Forget for the old one. A delivery dropped here is not lost:
  // its entry is still Paid and is queued again after OnInitialized.
  DropListenerAnswers();
  CloseSheet();
  OpenLedger();
  const StandInStoreSettings& s = Settings();
  _products.clear();
  for (const ProductDefinition& definition : configuration.products) {
    auto price = std::find_if(s.prices.begin(), s.prices.end(),
                              [&](const StandInStoreSettings::Price& p) { return p.productId == definition.id; });
    // Skips products without a price and repeated ids; WithId searches the list being built, so
    // the first of two equal ids wins.
    if (price == s.prices.end() || WithId(definition.id)) continue;
    _products.push_back({definition.id,
                         definition.type,
                         {s.currencyCode, price->price,
                          price->titleKey.empty() ? definition.id : LocalizationManager::GetText(price->titleKey)},
                         {}});
  }
  if (s.mode == StandInStoreSettings::Mode::FailInitialization) {
    Later([this] {
      if (_listener)
        _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                      "the stand-in store was told to fail");
    });
    return;
  }
  if (_products.empty()) {
    Later([this] {
      if (_listener) _listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    });
    return;
  }
  Later([this] {
    // Set before the callback, so the listener may start a purchase from inside OnInitialized.
    _initialized = true;
    if (!_listener) return;
    _listener->OnInitialized(*this);
    // Paid and never confirmed: delivered again, as a store does at every start.
    for (const StandInStoreLedger::Entry& entry : _ledger.Entries())
      if (entry.state == StandInStoreLedger::State::Paid) Later([this, id = entry.transactionId] { Deliver(id); });
  });
}

void StandInStore::Forget(IStoreListener& listener) {
  // A shop that says goodbye after the next one has initialised must not cut off its successor.
  if (_listener != &listener) return;
  _listener = nullptr;
  _initialized = false;
  DropListenerAnswers();
  CloseSheet();
}

void StandInStore::Update(float unscaledDeltaTime) {
  // A negative frame time counts as 0, so no wait grows longer.
  for (Answer& answer : _answers) answer.remaining -= std::max(unscaledDeltaTime, 0.0f);
  // Answers may ask for more answers: the due ones are taken out first.
  std::vector<Answer> due;
  for (auto it = _answers.begin(); it != _answers.end();) {
    if (it->remaining <= 0) {
      due.push_back(std::move(*it));
      it = _answers.erase(it);
    } else {
      ++it;
    }
  }
  // Actions queued from here wait for a later Update. Those in due are out of DropListenerAnswers'
  // reach, which is why listener actions check _listener again when they run.
  for (Answer& answer : due) answer.action();
}

int StandInStore::PendingCount() const { return _ledger.CountNotConfirmed(); }

bool StandInStore::OnBackKey() {
  if (!_sheet) return false;
  Cancel();
  return true;
}

// The pointer leads into _products and dies when Initialize rebuilds the list, so callers copy
// what they keep.
const Product* StandInStore::WithId(const std::string& id) const {
  auto it = std::find_if(_products.begin(), _products.end(), [&](const Product& p) { return p.id == id; });
  return it == _products.end() ? nullptr : &*it;
}

void StandInStore::Fail(const std::string& productId, PurchaseFailureReason reason, std::string message) {
  Later([this, productId, reason, message = std::move(message)] {
    if (!_listener) return;
    // Looked up when the answer runs. An id the store does not sell still reaches the listener, in
    // a product that carries only that id.
    const Product* known = WithId(productId);
    Product product = known ? *known : Product{productId, ProductType::Consumable, {}, {}};
    // Exactly one of the two callbacks is made for a failure; an empty message picks the plain
    // one.
    if (message.empty())
      _listener->OnPurchaseFailed(product, reason);
    else
      _listener->OnPurchaseFailed(product, PurchaseFailureDescription{productId, reason, message});
  });
}

void StandInStore::InitiatePurchase(const std::string& productId) {
  if (!_initialized) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  if (_sheet) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  const Product* product = WithId(productId);
  if (!product) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
  if (Settings().mode == StandInStoreSettings::Mode::Cancel)
    return Fail(productId, PurchaseFailureReason::UserCancelled);
  // This copy marks the purchase as open even when showSheet is off and nothing is drawn; Buy and
  // Cancel depend on it alone.
  _sheet = *product;
  if (showSheet) _sheetObject = PaymentSheet::Create(*this, *product);
}

void StandInStore::Buy() {
  if (!_sheet) return;
  // Copied first, because CloseSheet clears _sheet.
  const std::string productId = _sheet->id;
  CloseSheet();
  if (Settings().mode == StandInStoreSettings::Mode::Decline)
    return Fail(productId, PurchaseFailureReason::PaymentDeclined, "the stand-in store declined the payment");
  const bool deferred = Settings().mode == StandInStoreSettings::Mode::Pending;
  StandInStoreLedger::Entry& entry = _ledger.Add(
      productId, deferred ? StandInStoreLedger::State::Deferred : StandInStoreLedger::State::Paid, NowMillis());
  const std::string transactionId = entry.transactionId;
  // Charged only once it is on disk: a purchase the ledger could not keep is refused.
  if (!_ledger.Save()) {
    Log::Info("StandInStore: purchase {0} refused, the ledger cannot be written", transactionId);
    return Fail(productId, PurchaseFailureReason::Unknown, "the stand-in store could not record the purchase");
  }
  Log::Info("StandInStore: charged {0} for {1}", transactionId, productId);
  // A deferred payment gets no answer in this run; OpenLedger turns it to Paid at the next start.
  if (!deferred) Later([this, transactionId] { Deliver(transactionId); });
}

void StandInStore::Cancel() {
  if (!_sheet) return;
  const std::string productId = _sheet->id;
  CloseSheet();
  Fail(productId, PurchaseFailureReason::UserCancelled);
}

void StandInStore::Deliver(const std::string& transactionId) {
  const StandInStoreLedger::Entry* entry = _ledger.Find(transactionId);
  // Checked when the answer runs: a purchase queued twice and confirmed in between is not handed
  // out again.
  if (!_listener || !entry || entry->state != StandInStoreLedger::State::Paid) return;
  const Product* known = WithId(entry->productId);
  Product product = known ? *known : Product{entry->productId, ProductType::Consumable, {}, {}};
  product.transactionId = transactionId;
  // Pending leaves the entry Paid, so it is delivered again after the next Initialize unless
  // ConfirmPendingPurchase comes first.
  if (_listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
    Later([this, transactionId] { Confirm(transactionId); }, false);
}

void StandInStore::ConfirmPendingPurchase(const Product& product) {
  Later([this, id = product.transactionId] { Confirm(id); }, false);
}

void StandInStore::Confirm(const std::string& transactionId) {
  StandInStoreLedger::Entry* entry = _ledger.Find(transactionId);
  // A repeated confirmation changes nothing and writes nothing.
  if (!entry || entry->state == StandInStoreLedger::State::Confirmed) return;
  entry->state = StandInStoreLedger::State::Confirmed;
  // A confirmation that does not reach the disk only means one more delivery next start.
  if (_ledger.Save()) Log::Info("StandInStore: confirmed {0}", transactionId);
}

// Ends the open purchase whether or not a sheet was drawn, and does nothing when there is none.
void StandInStore::CloseSheet() {
  _sheet.reset();
  if (GameObject* sheet = _sheetObject.Get()) Destroy(sheet);
  _sheetObject.Reset();
}

}  // namespace ow::game
