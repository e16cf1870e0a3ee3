/*
 * Translates between screen types and their names through one table indexed by the enumeration's
 * value.
 */
#include "game/ui/ScreenType.h"

#include <array>
#include <cctype>

namespace ow::game {

namespace {

// The order must follow the enumeration. A surplus name fails to compile, but a missing one leaves
// an empty entry at the end.
constexpr std::array<std::string_view, static_cast<size_t>(ScreenType::Count)> NAMES = {
    "Lobby",       "Shop",      "Settings", "Gameplay",       "LevelCompleted", "GameLogo",
    "UnitUpgrade", "UnitSkins", "NewSkin",  "PlayerUpgrades", "DailyTasks",     "LuckyWheelMinigame"};

}  // namespace

std::string_view ScreenTypeName(ScreenType type) {
  // A negative value turns into a huge index, so the single upper check covers both ends.
  const auto index = static_cast<size_t>(type);
  return index < NAMES.size() ? NAMES[index] : std::string_view();
}

std::optional<ScreenType> ParseScreenType(std::string_view name) {
  for (size_t i = 0; i < NAMES.size(); ++i) {
    const std::string_view known = NAMES[i];
    // Equal lengths keep name[c] in range and stop "Set" from matching "Settings".
    if (known.size() != name.size()) continue;
    bool same = true;
    for (size_t c = 0; c < known.size() && same; ++c)
      same = std::tolower(static_cast<unsigned char>(known[c])) == std::tolower(static_cast<unsigned char>(name[c]));
    if (same) return static_cast<ScreenType>(i);
  }
  return std::nullopt;
}

}  // namespace ow::game
