#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/services/AnalyticsParams.h"

namespace ow::game {

// The adapter for the mobile analytics service: builds each event's parameter table in a
// fixed key order, hands the event to AnalyticsService, sends the buffer at once after
// level events and logs the table ("AM: " lines). Ad and coin-flow reports are logged or
// ignored, never sent.
class AnalyticsReporter {
 public:
  // Creates the parameter table (and activates the service); events with parameters
  // before this are dropped.
  static void Initialize();
  static void OnGameStart();
  static void OnLevelStart(int level, int daysSinceReg);
  static void OnLevelComplete(int level, int time, int daysSinceReg);
  static void OnLevelFailed(int level, int time, int daysSinceReg);
  static void OnAdsRequest(std::string_view adType, std::string_view placement, bool result);
  static void OnAdsReward(std::string_view itemType, std::string_view itemName, int amount);
  static void OnAdsStarted(std::string_view adType, std::string_view placement, std::string_view result);
  static void OnAdsComplete(std::string_view adType, std::string_view placement, std::string_view result,
                            int levelNumber);
  static void FillParametersForAds(std::string_view adType, std::string_view placement, std::string_view result);
  static void SoftSpend(std::string_view currency, std::string_view itemType, std::string_view itemName, int amount,
                        int totalSoftSpentCount);
  static void SoftGained(std::string_view currency, std::string_view source, int amount, int totalSoftGainedCount);
  static void OnRevive(int level, int time);
  static void OnPlaytimeUpdate(int playtimeMinutes);
  static void OnSkinSet(int skinId);
  static void OnMainMenuShow();
  static void OnSkinsMenu();

  // Each entry as "key = value : " in insertion order; empty before Initialize().
  static std::string CustomFieldsToString();
  static bool IsInitialized() { return CustomFields().has_value(); }

  // Whether the device reports internet reachability, for the "connection" parameter.
  static void SetConnectionCheck(std::function<bool()> check);
  // Drops the table and restores the default connection check (a fresh run).
  static void Reset();

 private:
  static std::optional<AnalyticsParams>& CustomFields();
  static std::function<bool()>& ConnectionCheck();
  static bool BeginEvent();
  static void SendLevelEvent(const char* eventName, int level, int time, int daysSinceReg);
};

}  // namespace ow::game
