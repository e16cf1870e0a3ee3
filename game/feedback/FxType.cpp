/*
 * Converts effect types to their data names and back through one table.
 */
#include "game/feedback/FxType.h"

#include "engine/core/EnumTable.h"

namespace ow::game {

namespace {
// Names stand in the order of the enum's numbers: OreExplosion is 4, the fifth.
constexpr EnumTable<FxType, FX_TYPE_COUNT> NAMES({"GreatLabel", "CoinGold", "UnitBlood", "PlayerUpgrade",
                                                  "OreExplosion", "LuckyLabel", "IdleCoins", "None"});
}  // namespace

std::string_view FxTypeName(FxType type) { return NAMES.Name(type, "Unknown"); }

std::optional<FxType> ParseFxType(std::string_view name) { return NAMES.Parse(name); }

}  // namespace ow::game
