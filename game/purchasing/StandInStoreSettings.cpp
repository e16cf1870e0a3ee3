/*
 * Fills the store's settings from a data file and then lets an environment variable replace the
 * mode. FillFrom takes the fields over and drops products whose id or price the rest of the store
 * could not use, so `prices` holds only entries that passed both checks. When the file does not
 * load, the current values stay and the variable still applies.
 */
#include "game/purchasing/StandInStoreSettings.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/DataFile.h"

namespace ow::game {
namespace {

// Prices are Text rather than Number, so "4.90" keeps its last zero; their form is checked by
// IsDecimal.
constexpr DataRule RULES[] = {
    {.field = "currencyCode", .type = DataType::Text, .defaultText = "USD", .maxLength = 3},
    {.field = "answerSeconds", .type = DataType::Number, .min = 0, .max = 60, .defaultValue = 0.3},
    {.field = "slowAnswerSeconds", .type = DataType::Number, .min = 0, .max = 600, .defaultValue = 4},
    {.field = "mode", .type = DataType::Text, .defaultText = "normal", .maxLength = 16, .optional = true},
    {.field = "products", .type = DataType::List, .maxLength = 100},
    {.field = "products[].id", .type = DataType::Text, .maxLength = 128},
    {.field = "products[].price", .type = DataType::Text, .defaultText = "0.99", .maxLength = 16},
    {.field = "products[].titleKey", .type = DataType::Text, .maxLength = 128, .optional = true},
};

// The size must equal the number of rows: a spare slot would hold a null name, which ParseMode
// would then compare with.
constexpr std::array<std::pair<const char*, StandInStoreSettings::Mode>, 6> MODES = {{
    {"normal", StandInStoreSettings::Mode::Normal},
    {"fail-init", StandInStoreSettings::Mode::FailInitialization},
    {"decline", StandInStoreSettings::Mode::Decline},
    {"cancel", StandInStoreSettings::Mode::Cancel},
    {"slow", StandInStoreSettings::Mode::Slow},
    {"pending", StandInStoreSettings::Mode::Pending},
}};

}  // namespace

std::span<const DataRule> StandInStoreSettings::Rules() { return RULES; }

// The match is exact, so "Slow" or an empty name gives no mode, and the caller decides what to
// keep.
std::optional<StandInStoreSettings::Mode> StandInStoreSettings::ParseMode(std::string_view name) {
  for (const auto& [text, mode] : MODES)
    if (name == text) return mode;
  return std::nullopt;
}

std::string_view StandInStoreSettings::ModeName(Mode mode) {
  for (const auto& [text, value] : MODES)
    if (value == mode) return text;
  return "normal";
}

// A point needs a digit on both sides: "4.99" and "120" pass, while "", ".5", "5.", "1.2.3" and
// "-1" do not.
bool StandInStoreSettings::IsDecimal(std::string_view text) {
  bool digits = false, point = false, digitAfterPoint = false;
  for (char c : text) {
    // isdigit is undefined for negative values, which a plain char can have for bytes above 127;
    // hence the cast.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
      if (point) digitAfterPoint = true;
    } else if (c == '.' && digits && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits && (!point || digitAfterPoint);
}

void StandInStoreSettings::Load() {
  FillFrom(DataFile::Open(FILE_NAME, RULES));
  // A variable that is set but empty counts as not set and gives no error line.
  if (const char* variable = std::getenv(MODE_VARIABLE); variable && *variable) {
    if (auto parsed = ParseMode(variable))
      mode = *parsed;
    else
      Log::Error("StandInStore: {0} \"{1}\" is no mode; keeping \"{2}\"", MODE_VARIABLE, variable, ModeName(mode));
  }
}

void StandInStoreSettings::FillFrom(const DataFile& file) {
  if (!file.IsLoaded()) return;
  currencyCode = file.Text("currencyCode");
  answerSeconds = file.Float("answerSeconds");
  slowAnswerSeconds = file.Float("slowAnswerSeconds");
  const std::string modeName = file.Text("mode");
  if (auto parsed = ParseMode(modeName))
    mode = *parsed;
  else
    file.Report("mode", 0, "is \"" + modeName + "\", not a mode; using the default \"normal\"");
  // Cleared first, so loading again replaces the product list instead of adding to it.
  prices.clear();
  const std::size_t count = file.Size("products");
  for (std::size_t i = 0; i < count; ++i) {
    Price price{file.Text("products[].id", i), file.Text("products[].price", i), file.Text("products[].titleKey", i)};
    // The ledger separates its fields by blanks and its entries by line ends, so an id holding
    // either could not be read back from it.
    if (price.productId.empty() || price.productId.find_first_of(" \t\r\n") != std::string::npos) {
      file.Report("products[].id", i, "is empty or holds a space; the product is not sold");
      continue;
    }
    if (!IsDecimal(price.price)) {
      file.Report("products[].price", i, "is \"" + price.price + "\", not a decimal number; the product is not sold");
      continue;
    }
    prices.push_back(std::move(price));
  }
}

}  // namespace ow::game
