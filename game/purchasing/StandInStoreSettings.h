#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataRule.h"

namespace ow {
class DataFile;
}

namespace ow::game {

// What the stand-in store sells and how it behaves, from SETTINGS_FILE: its own product
// list (ids and prices, as a store console holds them), the currency, how long it takes
// to answer, and a mode that makes it misbehave the ways a real store can.
class StandInStoreSettings {
 public:
  static constexpr const char* FILE_NAME = "stand_in_store.json";
  // Overrides the file's mode (the command line's --store overrides both).
  static constexpr const char* MODE_VARIABLE = "OREWHEEL_STAND_IN_STORE";

  enum class Mode {
    Normal,              // answers every request as a working store does
    FailInitialization,  // the store cannot be reached: initialisation fails
    Decline,             // "Buy" on the payment sheet is declined
    Cancel,              // the sheet is closed at once, as a player who backs out
    Slow,                // every answer takes slowAnswerSeconds
    Pending,             // a bought purchase waits for its payment: delivered at the next start
  };
  struct Price {
    std::string productId;
    std::string price;     // a decimal number, "4.99"
    std::string titleKey;  // the text key of the product's title on the payment sheet
  };

  std::string currencyCode = "USD";
  float answerSeconds = 0.3f;
  float slowAnswerSeconds = 4;
  Mode mode = Mode::Normal;
  std::vector<Price> prices;

  // Reads FILE_NAME from the data folder, then the environment's MODE_VARIABLE. Bad data
  // is one error line and the field's default; a product with an empty id or a price
  // that is no decimal number is not sold.
  void Load();
  void FillFrom(const DataFile& file);
  static std::span<const DataRule> Rules();

  // "normal", "fail-init", "decline", "cancel", "slow", "pending".
  static std::optional<Mode> ParseMode(std::string_view name);
  static std::string_view ModeName(Mode mode);
  // Digits with at most one point between them ("4.99", "120").
  static bool IsDecimal(std::string_view text);
};

}  // namespace ow::game
