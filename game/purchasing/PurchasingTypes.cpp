/*
 * Gives failure reasons and products a text form. The switches have no default case, so a compiler
 * that warns of unhandled enum values points here when a reason is added.
 */
#include "game/purchasing/PurchasingTypes.h"

namespace ow::game {

std::string_view ReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "Unknown";
}

std::string_view ReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

std::string ToString(const Product& product) {
  std::string text = "Product " + product.id;
  // A product that is merely listed has no transaction and stays "Product coins"; with transaction
  // 7 it reads "Product coins (transaction 7)".
  if (!product.transactionId.empty()) text += " (transaction " + product.transactionId + ")";
  return text;
}

}  // namespace ow::game
