#pragma once

namespace ow::game {

// Names of the board's events (ScriptableEvents::Get): the lobby listens to the first
// three, the gift box picker raises the last with the pickaxe id a box turns into.
struct MergeEvents {
  static constexpr const char* GRID_CHANGE = "OnGridChange";
  static constexpr const char* NEW_MAX_WEAPON = "OnNewMaxWeapon";
  static constexpr const char* GIFT_BOX_CLICK = "OnGiftBoxClick";
  static constexpr const char* GIFT_BOX_OPEN = "OnGiftBoxOpen";
};

}  // namespace ow::game
