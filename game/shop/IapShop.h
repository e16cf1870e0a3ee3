#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/purchasing/IStoreListener.h"
#include "game/shop/ConsumableItem.h"
#include "game/ui/SingleScreen.h"

namespace ow {
class Text;
}

namespace ow::game {

class IapShopBtn;
class IPurchasingService;
class PlayerDataUI;
class ScreenNavigator;

// The coin shop: pack button i shows item i's coins and price and buys it through the
// purchasing service. Init (from the screen controller) fills the buttons with the
// configured prices and registers every item's id as a consumable with the service; once
// the service is ready the buttons show the store's "{code}{price}". A purchase the
// service delivers pays the first item with its id, records the store's transaction id
// with the coins in one commit of the save store, and is reported complete only once that
// commit is on disk; a transaction id paid before pays nothing again. Service failures are
// information lines and change nothing.
class IapShop final : public SingleScreen, public IStoreListener {
 public:
  // The save store key that marks a transaction paid (its value: the coins it paid).
  static constexpr const char* PAID_KEY_PREFIX = "iap_paid_";
  static constexpr const char* PRICE_FORMAT = "{0}{1}";
  static constexpr const char* PAID_FORMAT = "+{0}<sprite name=\"coin_o\">";

  std::vector<ConsumableItem> items;
  Ref<GameObject> fx;  // the celebration; it carries a SoundEffectPlayer
  Ref<Text> fxLabel;   // on the celebration: the coins just paid
  std::vector<IapShopBtn*> btns;
  // Handed over by the builder; null: the running engine's PurchasingSystem.
  IPurchasingService* service = nullptr;
  ScreenNavigator* messages = nullptr;   // the close button goes back through it
  PlayerDataUI* playerDataUI = nullptr;  // the screen's coin counter

  ScreenType GetScreenType() const override { return ScreenType::Shop; }
  void Init() override;
  void Show() override;
  void OnPurchaseButtonClick(int index);
  void OnCloseButtonClick();
  // The store's own payment dialog takes the key first.
  bool OnBackKey() override;
  void OnDestroy() override;

  void OnInitialized(IStoreController& controller) override;
  void OnInitializeFailed(InitializationFailureReason reason) override;
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
  void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) override;
  PurchaseProcessingResult ProcessPurchase(const Product& purchased) override;

  bool IsReady() const { return _storeContoller != nullptr; }
  // Celebrations played (effect restarted, its sound played) by this screen.
  int Celebrations() const { return _celebrations; }
  IPurchasingService& Service();

 private:
  void UpdateBtnsData();
  void SetupBuilder();
  void Celebrate(int reward);

  IStoreController* _storeContoller = nullptr;
  bool _serviceStarted = false;
  int _celebrations = 0;
};

}  // namespace ow::game
