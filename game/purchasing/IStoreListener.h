#pragma once

#include <string>

#include "game/purchasing/PurchasingTypes.h"

namespace ow::game {

class IStoreController;

// What a purchasing service tells the game, always on the main thread and never from
// inside the call that caused it.
class IStoreListener {
 public:
  IStoreListener() = default;
  IStoreListener(const IStoreListener&) = delete;
  IStoreListener& operator=(const IStoreListener&) = delete;
  virtual ~IStoreListener() = default;

  // The controller stays valid while the service lives.
  virtual void OnInitialized(IStoreController& controller) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) = 0;
  // A paid purchase, delivered again on every start until it is confirmed.
  virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
};

}  // namespace ow::game
