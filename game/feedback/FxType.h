#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ow::game {

// The kinds of pooled visual effect. The numbers are stored in data; do not renumber.
enum class FxType : std::int32_t {
  GreatLabel = 0,  // a critical hit on an ore block
  CoinGold = 1,    // a doubled block reward label
  UnitBlood = 2,
  PlayerUpgrade = 3,
  OreExplosion = 4,  // an ore block destroyed
  LuckyLabel = 5,    // a lucky merge on the merge board
  IdleCoins = 6,
  None = 7,  // no effect
};

inline constexpr int FX_TYPE_COUNT = 8;

// "GreatLabel" for FxType::GreatLabel, "Unknown" for a value outside the list.
std::string_view FxTypeName(FxType type);
std::optional<FxType> ParseFxType(std::string_view name);

}  // namespace ow::game
