#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ow::game {

// Every full screen of the main scene. The values are fixed; Count stands for no screen
// and for no pending request. GameLogo, UnitUpgrade and NewSkin have no screen.
enum class ScreenType : std::int32_t {
  Lobby = 0,
  Shop = 1,
  Settings = 2,
  Gameplay = 3,
  LevelCompleted = 4,
  GameLogo = 5,
  UnitUpgrade = 6,
  UnitSkins = 7,
  NewSkin = 8,
  PlayerUpgrades = 9,
  DailyTasks = 10,
  LuckyWheelMinigame = 11,
  Count = 12,
};

// "Settings" for Settings, and so on; empty for Count and values outside the enumeration.
std::string_view ScreenTypeName(ScreenType type);
// The type named, in any case ("settings", "Settings"); nothing for an unknown name or
// for "Count".
std::optional<ScreenType> ParseScreenType(std::string_view name);

}  // namespace ow::game
