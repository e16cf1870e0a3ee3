#pragma once

#include <string>
#include <string_view>

#include "game/services/AdFormat.h"
#include "game/services/AdPlacement.h"

namespace ow::game {

class PlayerData;

// The one place gameplay code reports to: keeps the level's start time and the coins
// its blocks paid, and forwards to AnalyticsReporter ("LOGGER: " lines are its own).
// What it keeps belongs to the running engine's game context; an engine must be running.
class AnalyticsManager {
 public:
  static void Initialize();
  // The profile the level events read (CurrentWin, DaysReg, the coin counters). It
  // registers itself through ConnectToProfile()'s hook when it loads. Only the shared
  // profile of the data assets is taken, and only while that set of assets lasts; any
  // other (or null) leaves analytics without a profile.
  static void SetPlayerData(PlayerData* playerData);
  static PlayerData* GetPlayerData();
  // Sets the profile's load hook to SetPlayerData. The profile library cannot call the
  // services itself (it does not depend on them), so start-up calls this before the
  // profile first loads.
  static void ConnectToProfile();

  static void OnGameStart();
  static void OnMainMenuShow();
  static void OnSkinsScreenShow();
  static void OnSkinSet(int skinId);
  static void OnLevelStart();
  static void OnLevelComplete();
  static void OnLevelFailed();
  // Whole seconds since the level started on the real-time clock, halves to even.
  static int GetLevelTime();
  static void SetLevelProgess(float value);
  static int GetLevelProgress();
  static void OnBlockKill(int reward);
  static void SendBlocksReward();
  static void SoftGained(std::string_view source, int amount, int totalSoftGainedCount);
  static void SoftSpend(std::string_view itemType, std::string_view itemName, int amount, int totalSoftSpentCount);
  static void OnUpgrade(int playerParameterType, int upgradeLevel, int upgradePrice, int totalOperationsCount);
  static void OnUpgradeForRV(int playerParameterType, int upgradeLevel);
  static AdPlacement GetAdsPlacementByUpgrade(int playerParameterType);
  static std::string GetUpgradeParameterName(int playerParameterType);
  static void OnSkinUnlock(int skinId, int unlockPrice, int totalOperationsCount);
  static void OnColorUnlock(int colorId, int unlockPrice, int totalOperationsCount);
  static void OnAdsReward(std::string_view itemType, std::string_view itemName, int amount);
  static void OnAdsRequest(AdFormat adFormat, AdPlacement placement, bool result);
  static void OnPlaytimeUpdate(int playtimeMinutes);
  static void DebugLog(std::string_view value);

  // Passed on by the lobby's merge board and the level controller; nothing to report.
  static void OnApplicationFocus(bool focus);
  static void OnAdsViewed();
  static void CheckLevelClosed(int level);

  // The state of a fresh run: no profile, no level, an uninitialised adapter and an
  // empty service buffer. A new engine starts in it; this is for a restart within one.
  static void Reset();
};

}  // namespace ow::game
