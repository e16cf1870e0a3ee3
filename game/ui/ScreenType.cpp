/*
 * Converts screen types to names and back through one shared table.
 */
#include "game/ui/ScreenType.h"

#include "engine/core/EnumTable.h"

namespace ow::game {

namespace {

// Names stand in enumeration order, Lobby at 0 to LuckyWheelMinigame at 11, so a new type needs
// its name at the matching place.
constexpr EnumTable<ScreenType, static_cast<size_t>(ScreenType::Count)> NAMES(
    {"Lobby", "Shop", "Settings", "Gameplay", "LevelCompleted", "GameLogo", "UnitUpgrade", "UnitSkins", "NewSkin",
     "PlayerUpgrades", "DailyTasks", "LuckyWheelMinigame"});

}  // namespace

std::string_view ScreenTypeName(ScreenType type) { return NAMES.Name(type); }

std::optional<ScreenType> ParseScreenType(std::string_view name) { return NAMES.ParseAnyCase(name); }

}  // namespace ow::game
