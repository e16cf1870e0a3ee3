/*
 * Converts effect types to names and back through one table whose positions are the enum's stored
 * numbers, so entry 4 has to stay "OreExplosion"; renaming an entry changes both directions at
 * once.
 */
#include "game/feedback/FxType.h"

#include <array>

namespace ow::game {

namespace {
constexpr std::array<std::string_view, FX_TYPE_COUNT> NAMES = {
    "GreatLabel", "CoinGold", "UnitBlood", "PlayerUpgrade", "OreExplosion", "LuckyLabel", "IdleCoins", "None"};
}  // namespace

std::string_view FxTypeName(FxType type) {
  auto i = static_cast<std::int32_t>(type);
  if (i >= 0 && i < FX_TYPE_COUNT) return NAMES[static_cast<std::size_t>(i)];
  return "Unknown";
}

std::optional<FxType> ParseFxType(std::string_view name) {
  for (std::size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == name) return static_cast<FxType>(i);
  return std::nullopt;
}

}  // namespace ow::game
