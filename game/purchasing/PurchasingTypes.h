#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ow::game {

// The words a purchasing service and its listener speak, after the stores of the phone
// platforms: every pack of this game is a consumable product.
enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

// What the listener tells the store of a delivered purchase: Complete consumes it; Pending
// keeps it with the store, which delivers it again (at the latest at the next start) until
// it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

// "PurchasingUnavailable" for PurchasingUnavailable, and so on.
std::string_view ReasonName(InitializationFailureReason reason);
std::string_view ReasonName(PurchaseFailureReason reason);

// A product as the store lists it. `localizedPrice` is the price as a decimal number in
// the invariant culture ("4.99"), as the store gives it; `isoCurrencyCode` is the ISO 4217
// code of its currency ("USD").
struct ProductMetadata {
  std::string isoCurrencyCode;
  std::string localizedPrice;
  std::string localizedTitle;
};

struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  ProductMetadata metadata;
  // Set on a purchased product: the store's id of this purchase, the same each time the
  // store delivers it again.
  std::string transactionId;
};

// Its text form in log lines: "Product <id>" and the transaction when there is one.
std::string ToString(const Product& product);

// A failure told with a message (the second form of the purchase failure callback).
struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

// The products a listener asks the store for, in the order it adds them.
class ConfigurationBuilder {
 public:
  ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
    products.push_back({std::move(id), type});
    return *this;
  }
  std::vector<ProductDefinition> products;
};

}  // namespace ow::game
