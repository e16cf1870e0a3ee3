#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/purchasing/IPurchasingService.h"
#include "game/purchasing/IStoreController.h"
#include "game/purchasing/StandInStoreLedger.h"
#include "game/purchasing/StandInStoreSettings.h"

namespace ow {
class GameObject;
}

namespace ow::game {

// The purchasing service of the desktop, standing in for a phone's store: it sells the
// products of its settings at their prices, answers every request on the main thread a
// little later (answerSeconds, slowAnswerSeconds in the slow mode), and shows its own
// payment sheet over the game (the product, its price, "Buy" and "Cancel"). "Buy" charges
// the purchase into the ledger, written to disk before the game hears of it, and the
// game's ProcessPurchase follows; a purchase answered Complete (or confirmed later) is
// consumed a little later still, as a store's confirmation takes its round trip; until
// then, and for any purchase answered Pending, it is delivered again after every later
// initialisation of a new run, as a real store re-delivers a purchase never confirmed.
class StandInStore final : public IPurchasingService, public IStoreController {
 public:
  StandInStore() = default;
  ~StandInStore() override;

  // Read from the data files at the first Initialize unless set before.
  std::optional<StandInStoreSettings> settings;
  // Takes the place of the settings' mode (the command line's --store).
  std::optional<StandInStoreSettings::Mode> mode;
  // Where the ledger goes; empty until the first Initialize, which takes the data folder.
  std::optional<std::string> ledgerPath;
  // Whether "Buy" and "Cancel" wait for the payment sheet's buttons; false: for code that
  // presses them itself (tests), no sheet is built.
  bool showSheet = true;

  void Initialize(IStoreListener& listener, const ConfigurationBuilder& configuration) override;
  void Forget(IStoreListener& listener) override;
  void Update(float unscaledDeltaTime) override;
  bool IsInitialized() const override { return _initialized; }
  int PendingCount() const override;
  // The open payment sheet is cancelled, as the back key closes a phone's sheet.
  bool OnBackKey() override;

  const std::vector<Product>& Products() const override { return _products; }
  const Product* WithId(const std::string& id) const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const Product& product) override;

  // The payment sheet's buttons.
  void Buy();
  void Cancel();
  // The product on the payment sheet, while one is.
  const Product* SheetProduct() const { return _sheet ? &*_sheet : nullptr; }
  GameObject* Sheet() const { return _sheetObject.Get(); }
  const StandInStoreLedger& Ledger() const { return _ledger; }

 private:
  struct Answer {
    float remaining = 0;
    std::function<void()> action;
    // An answer to the listener goes with it; a confirmation is the store's own work.
    bool toListener = true;
  };

  StandInStoreSettings& Settings();
  float AnswerSeconds();
  void Later(std::function<void()> action, bool toListener = true);
  void DropListenerAnswers();
  void Fail(const std::string& productId, PurchaseFailureReason reason, std::string message = {});
  void Deliver(const std::string& transactionId);
  void Confirm(const std::string& transactionId);
  void OpenLedger();
  void CloseSheet();

  IStoreListener* _listener = nullptr;
  std::vector<Product> _products;
  std::vector<Answer> _answers;
  StandInStoreLedger _ledger;
  bool _ledgerOpen = false;
  bool _initialized = false;
  std::optional<Product> _sheet;
  Ref<GameObject> _sheetObject;
};

}  // namespace ow::game
