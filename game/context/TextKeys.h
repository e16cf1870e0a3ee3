/*
 * Gathers the preference keys as compile-time strings, so that code reading and code writing an
 * entry name it the same way. The text is what identifies an entry: changing one would leave
 * values saved under the old text unread. Each text must also stay distinct, or two settings would
 * overwrite each other.
 */
#pragma once

namespace ow::game {

// Keys of the preferences store shared across the game.
class TextKeys {
 public:
  static constexpr const char* PREFS_CURRENT_WIN = "current_win";
  static constexpr const char* PREFS_CURRENT_ATTEMPT = "current_attempt";
  static constexpr const char* PREFS_COINS = "coins";
  static constexpr const char* PREFS_COINS_GAINED = "coins_gained";
  static constexpr const char* PREFS_COINS_SPENT = "coins_spent";
  static constexpr const char* PREFS_EXP = "exp";
  static constexpr const char* PREFS_TOTAL_EXP = "total_exp";
  static constexpr const char* PREFS_STARS = "stars";
  static constexpr const char* PREFS_RATED_APP = "rated_app";
  static constexpr const char* PREFS_TUTORIAL = "tutorial";
  static constexpr const char* PREFS_RV_WEAPON_WIN = "rv_weapon_win";
  static constexpr const char* PREFS_SKINS_SHOP_WIN = "skins_shop_win";
  static constexpr const char* PREFS_FACE_ID = "face_id";
  static constexpr const char* PREFS_HAT_ID = "hat_id";
  static constexpr const char* PREFS_OWNED_WEAPONS = "owned_weapons";
  // The text differs from the constant's name, as it does for the owned skins, sound and vibro
  // keys, so search by the text when looking for a stored entry.
  static constexpr const char* PREFS_REVEALED_WEAPONS = "revealed";
  static constexpr const char* PREFS_UPGRADES = "upgrades";
  static constexpr const char* PREFS_SKINS = "owned_skins";
  static constexpr const char* PREFS_NEW_WEAPON_PENDING = "new_weapon_pending";

  // Keys that other features own.
  static constexpr const char* PREFS_TARGET_FPS = "target_fps";
  static constexpr const char* PREFS_GAME_START_TIME = "game_start_time";
  // An alias, not a second entry: writing through either name changes the value that both read.
  static constexpr const char* OFFLINE_REWARD_TIME = PREFS_GAME_START_TIME;
  static constexpr const char* PREFS_FORTUNE_SPIN = "fortune_spin";
  static constexpr const char* PREFS_ACTIVE_TASK = "active_task";
  static constexpr const char* PREFS_TASKS_REFRESH_TIME = "tasks_refresh_time";
  static constexpr const char* PREFS_SOUND_ON = "sound";
  static constexpr const char* PREFS_VIBRO_ON = "vibro";
  static constexpr const char* PREFS_LANGUAGE = "language";
};

}  // namespace ow::game
