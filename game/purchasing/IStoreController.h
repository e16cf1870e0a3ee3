#pragma once

#include <string>
#include <vector>

#include "game/purchasing/PurchasingTypes.h"

namespace ow::game {

// The store once it is ready: its products and the purchases made through it.
class IStoreController {
 public:
  IStoreController() = default;
  IStoreController(const IStoreController&) = delete;
  IStoreController& operator=(const IStoreController&) = delete;
  virtual ~IStoreController() = default;

  // The products of the configuration the store knows, with their prices.
  virtual const std::vector<Product>& Products() const = 0;
  // Null when the store does not sell `id`.
  virtual const Product* WithId(const std::string& id) const = 0;
  // Starts a purchase; its outcome comes later through the listener (ProcessPurchase or
  // OnPurchaseFailed), never from inside this call.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Consumes a purchase the listener answered Pending for.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

}  // namespace ow::game
