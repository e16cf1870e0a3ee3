/*
 * Gameplay reports pass through here on their way to AnalyticsReporter; the level events gain the
 * profile's CurrentWin and DaysReg, and at the level's end the time spent. The static methods
 * share one state record in the data assets. OnLevelStart() must open a level: it stamps the clock
 * that GetLevelTime() reads and zeroes the reward that OnBlockKill() adds to and
 * SendBlocksReward() reports. Initialize() has to run first, or the reporter drops the events that
 * carry parameters.
 */
#include "game/services/AnalyticsManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/services/AnalyticsFlushSystem.h"
#include "game/services/AnalyticsReporter.h"
#include "game/services/AnalyticsService.h"

namespace ow::game {

namespace {
// The level being reported and the profile read for it.
struct AnalyticsLevelState {
  float timeInSeconds = 0;
  // Weak, so it does not keep the profile alive: once the profile's set of assets is gone, lock()
  // yields null and the helpers below answer 0.
  std::weak_ptr<PlayerData> playerData;
  float levelProgress = 0;
  int levelReward = 0;
};
// Looked up on each call, since a cached reference could outlive the set of assets it came from.
AnalyticsLevelState& State() { return DataAssets::Get<AnalyticsLevelState>(); }

float RealtimeSinceStartup() { return Engine::Exists() ? static_cast<float>(Time::RealtimeSinceStartup()) : 0.0f; }

int CurrentWin(const PlayerData* p) { return p ? p->CurrentWin : 0; }
int DaysReg(const PlayerData* p) { return p ? p->DaysReg() : 0; }
int TotalCoinsGainedEvents(const PlayerData* p) { return p ? p->TotalCoinsGainedEvents : 0; }
}  // namespace

void AnalyticsManager::ConnectToProfile() {
  PlayerData::SetAnalyticsRegistration([](PlayerData& playerData) { SetPlayerData(&playerData); });
}

// Tests start fresh sets of assets, and the old profile goes with its set.
PlayerData* AnalyticsManager::GetPlayerData() { return State().playerData.lock().get(); }

void AnalyticsManager::Initialize() {
  AnalyticsReporter::Initialize();
  // The check keeps a repeated Initialize() from adding a second flush system.
  if (Engine::Exists() && !Engine::Current().GetSystem<AnalyticsFlushSystem>())
    Engine::Current().AddSystem<AnalyticsFlushSystem>();
}

void AnalyticsManager::SetPlayerData(PlayerData* playerData) {
  // Cleared first, so a null or foreign profile leaves none instead of the previous one.
  State().playerData.reset();
  if (playerData && playerData == &DataAssets::Get<PlayerData>()) State().playerData = DataAssets::Watch<PlayerData>();
}

void AnalyticsManager::OnGameStart() {
  DebugLog("game_start");
  AnalyticsReporter::OnGameStart();
}

void AnalyticsManager::OnMainMenuShow() { DebugLog("main_menu"); }

void AnalyticsManager::OnSkinsScreenShow() { DebugLog("skins"); }

void AnalyticsManager::OnSkinSet(int skinId) { DebugLog(Format("skin_set {0}", skinId)); }

void AnalyticsManager::OnLevelStart() {
  State().timeInSeconds = RealtimeSinceStartup();
  AnalyticsReporter::OnLevelStart(CurrentWin(GetPlayerData()), DaysReg(GetPlayerData()));
  // A reward that SendBlocksReward() has not reported by now is dropped.
  State().levelReward = 0;
}

void AnalyticsManager::OnLevelComplete() {
  int time = GetLevelTime();
  AnalyticsReporter::OnLevelComplete(CurrentWin(GetPlayerData()), time, DaysReg(GetPlayerData()));
}

void AnalyticsManager::OnLevelFailed() {
  int time = GetLevelTime();
  AnalyticsReporter::OnLevelFailed(CurrentWin(GetPlayerData()), time, DaysReg(GetPlayerData()));
}

int AnalyticsManager::GetLevelTime() {
  // A level started at 10.0 s and read at 22.5 s lasted 12.5 s, which is returned as 12; 13.5 s
  // would give 14. Before the first OnLevelStart() the count runs from 0 on the clock.
  float elapsed = RealtimeSinceStartup() - State().timeInSeconds;
  // The default rounding mode sends halves to the even neighbour.
  return static_cast<int>(std::nearbyint(elapsed));
}

void AnalyticsManager::SetLevelProgess(float value) { State().levelProgress = value; }

// Floored, so 100 appears only once the progress reaches 1: 0.456 gives 45 and 0.999 gives 99.
// Nothing clamps the value, so 1.5 gives 150.
int AnalyticsManager::GetLevelProgress() { return static_cast<int>(std::floor(State().levelProgress * 100)); }

void AnalyticsManager::OnBlockKill(int reward) { State().levelReward += reward; }

void AnalyticsManager::SendBlocksReward() {
  // The sum stays after the report, so a second call in the same level reports the same coins
  // again.
  SoftGained("level_reward", State().levelReward, TotalCoinsGainedEvents(GetPlayerData()));
}

void AnalyticsManager::SoftGained(std::string_view source, int amount, int totalSoftGainedCount) {
  AnalyticsReporter::SoftGained("coins", source, amount, totalSoftGainedCount);
  // The reporter ignores coin flows, so this line is the only trace of a gain.
  Log::Info("Soft gained: {0}, {1}, {2}", source, amount, totalSoftGainedCount);
}

void AnalyticsManager::SoftSpend(std::string_view itemType, std::string_view itemName, int amount,
                                 int totalSoftSpentCount) {
  AnalyticsReporter::SoftSpend("coins", itemType, itemName, amount, totalSoftSpentCount);
}

void AnalyticsManager::OnUpgrade(int playerParameterType, int upgradeLevel, int upgradePrice,
                                 int totalOperationsCount) {
  // The upgrade level travels as the item name, in text, because the reporter takes strings there.
  SoftSpend(GetUpgradeParameterName(playerParameterType), std::to_string(upgradeLevel), upgradePrice,
            totalOperationsCount);
}

void AnalyticsManager::OnUpgradeForRV(int playerParameterType, int upgradeLevel) {
  OnAdsReward(GetUpgradeParameterName(playerParameterType), std::to_string(upgradeLevel), 1);
}

AdPlacement AnalyticsManager::GetAdsPlacementByUpgrade(int /*playerParameterType*/) { return AdPlacement::none; }

std::string AnalyticsManager::GetUpgradeParameterName(int playerParameterType) {
  return ToString(GetAdsPlacementByUpgrade(playerParameterType));
}

void AnalyticsManager::OnSkinUnlock(int skinId, int unlockPrice, int totalOperationsCount) {
  SoftSpend("skin_unlock", std::to_string(skinId), unlockPrice, totalOperationsCount);
}

void AnalyticsManager::OnColorUnlock(int colorId, int unlockPrice, int totalOperationsCount) {
  SoftSpend("color_unlock", std::to_string(colorId), unlockPrice, totalOperationsCount);
}

void AnalyticsManager::OnAdsReward(std::string_view itemType, std::string_view itemName, int amount) {
  // Logged before the reporter is called, so the reward shows even when an uninitialised reporter
  // drops it.
  Log::Info("OnAdsReward: {0}: {1}: {2}", itemType, itemName, amount);
  AnalyticsReporter::OnAdsReward(itemType, itemName, amount);
}

void AnalyticsManager::OnAdsRequest(AdFormat adFormat, AdPlacement placement, bool result) {
  AnalyticsReporter::OnAdsRequest(ToString(adFormat), ToString(placement), result);
}

void AnalyticsManager::OnPlaytimeUpdate(int playtimeMinutes) { AnalyticsReporter::OnPlaytimeUpdate(playtimeMinutes); }

void AnalyticsManager::DebugLog(std::string_view value) { Log::Info(std::string("LOGGER: ").append(value)); }

void AnalyticsManager::OnApplicationFocus(bool /*focus*/) {}

void AnalyticsManager::OnAdsViewed() {}

void AnalyticsManager::CheckLevelClosed(int /*level*/) {}

void AnalyticsManager::Reset() {
  // This also forgets the profile, so level events carry zeros until SetPlayerData() runs again.
  State() = {};
  AnalyticsReporter::Reset();
  // Events still in the buffer are discarded here, not sent.
  AnalyticsService::Instance().Reset();
}

}  // namespace ow::game
