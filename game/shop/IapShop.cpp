/*
 * Sells the coin packs and records each identified transaction so that it is paid once. Init shows
 * the configured prices and gives the product ids to the purchasing service, whose OnInitialized
 * brings the controller and the store's prices; until then purchase clicks are dropped. A click
 * starts a purchase by id, and ProcessPurchase later adds the coins. Its answer tells the store
 * whether the transaction is finished (Complete) or must be delivered again (Pending).
 */
#include "game/shop/IapShop.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Text.h"
#include "game/core/profile/PlayerData.h"
#include "game/feedback/SoundEffectPlayer.h"
#include "game/purchasing/IPurchasingService.h"
#include "game/purchasing/IStoreController.h"
#include "game/purchasing/PurchasingSystem.h"
#include "game/shop/IapShopBtn.h"
#include "game/ui/PlayerDataUI.h"
#include "game/ui/ScreenNavigator.h"

namespace ow::game {
namespace {

// Whether the save store's file holds `key`: written and committed, not only pending.
bool Committed(PreferencesStore& store, const std::string& key) {
  // With `true` only committed values count; without it pending ones do too. A pending key gets
  // one flush, and the last look tells whether it reached the file.
  if (store.ValueText(key, true)) return true;
  if (!store.ValueText(key)) return false;
  store.Flush();
  return store.ValueText(key, true).has_value();
}

}  // namespace

IPurchasingService& IapShop::Service() {
  // A service assigned beforehand is kept; otherwise the engine's is looked up on first use.
  if (!service) service = &PurchasingSystem::Of(Engine::Current()).Service();
  return *service;
}

void IapShop::Init() {
  SingleScreen::Init();
  UpdateBtnsData();
  SetupBuilder();
}

void IapShop::Show() {
  SingleScreen::Show();
  // Hides a celebration left over from an earlier visit.
  if (GameObject* effect = fx.Get()) effect->SetActive(false);
  if (playerDataUI) playerDataUI->ShowCurrencies();
}

void IapShop::UpdateBtnsData() {
  // Stops at the shorter list: spare buttons stay untouched and spare packs get no button.
  for (std::size_t i = 0; i < btns.size() && i < items.size(); ++i)
    if (btns[i]) btns[i]->Init(items[i].reward, items[i].Price);
}

void IapShop::SetupBuilder() {
  ConfigurationBuilder builder;
  for (const ConsumableItem& item : items) builder.AddProduct(item.Id, ProductType::Consumable);
  // From here on the service knows this screen, so OnDestroy has to make it forget it.
  _serviceStarted = true;
  Service().Initialize(*this, builder);
}

void IapShop::OnDestroy() {
  // Without this a late answer could reach a destroyed screen. The member is used directly, so
  // teardown never looks up a service.
  if (_serviceStarted && service) service->Forget(*this);
  _storeContoller = nullptr;
}

void IapShop::OnPurchaseButtonClick(int index) {
  if (!_storeContoller || index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  _storeContoller->InitiatePurchase(items[static_cast<std::size_t>(index)].Id);
}

// The flag comes first, so a back key before Init does not fetch a service.
bool IapShop::OnBackKey() { return _serviceStarted && Service().OnBackKey(); }

void IapShop::OnCloseButtonClick() {
  if (messages) messages->OnSingleScreenBackButtonClick();
}

void IapShop::OnInitialized(IStoreController& controller) {
  Log::Info("IapShop: OnInitialized");
  _storeContoller = &controller;
  // A pack the store does not know keeps its configured price.
  for (ConsumableItem& item : items)
    if (const Product* product = controller.WithId(item.Id))
      item.Price = Format(PRICE_FORMAT, product->metadata.isoCurrencyCode, product->metadata.localizedPrice);
  UpdateBtnsData();
}

void IapShop::OnInitializeFailed(InitializationFailureReason reason) {
  Log::Info("IapShop: OnInitializeFailed {0}", ReasonName(reason));
}

void IapShop::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
  Log::Info("IapShop: OnInitializeFailed {0} {1}", ReasonName(reason), message);
}

void IapShop::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  Log::Info("IapShop: OnPurchaseFailed {0} {1}", ToString(product), ReasonName(reason));
}

void IapShop::OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) {
  Log::Info("IapShop: OnPurchaseFailed {0} {1}", ToString(product), description.message);
}

PurchaseProcessingResult IapShop::ProcessPurchase(const Product& purchased) {
  Log::Info("Purchase Complete {0}", purchased.id);
  PreferencesStore& store = PreferencesStore::Instance();
  const std::string paidKey = PAID_KEY_PREFIX + purchased.transactionId;
  const bool tracked = !purchased.transactionId.empty();
  // Pending records count as well, so a second delivery in the same session adds no coins even if
  // the first could not be saved.
  if (tracked && store.ValueText(paidKey)) {
    Log::Info("IapShop: transaction {0} was paid before", purchased.transactionId);
    // Confirmed only once its payment is on disk; else the store delivers it again.
    return Committed(store, paidKey) ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
  }
  auto item = std::find_if(items.begin(), items.end(), [&](const ConsumableItem& i) { return i.Id == purchased.id; });
  if (item == items.end()) return PurchaseProcessingResult::Complete;

  PlayerData& profile = Profile();
  profile.AddCoins(item->reward, true);
  // Pending with the coins, so the flush below commits both or neither.
  if (tracked) store.SetInt(paidKey, item->reward);
  profile.SaveCoins(true);
  Celebrate(item->reward);
  // The coins are already in the profile here, but the record did not reach the file. A repeat
  // delivery in this session takes the branch above, which only retries the flush; after a restart
  // without either saved, the purchase is paid afresh.
  if (tracked && !store.ValueText(paidKey, true)) {
    Log::Info("IapShop: transaction {0} is not saved yet; the store keeps it", purchased.transactionId);
    return PurchaseProcessingResult::Pending;
  }
  return PurchaseProcessingResult::Complete;
}

void IapShop::Celebrate(int reward) {
  GameObject* effect = fx.Get();
  if (!effect) return;
  if (Text* label = fxLabel.Get()) label->SetText(Format(PAID_FORMAT, reward));
  // Off and on again, so the effect restarts even when it is still showing from the purchase
  // before.
  effect->SetActive(false);
  effect->SetActive(true);
  if (auto* sound = effect->GetComponent<SoundEffectPlayer>()) sound->PlaySound();
  ++_celebrations;
}

}  // namespace ow::game
