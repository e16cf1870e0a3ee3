/*
 * Loads the settings once, restarts the manager's locks at scene start and then ticks it each
 * frame.
 */
#include "game/services/AdsManagerMono.h"

#include "engine/core/Time.h"
#include "game/core/assets/DataAssets.h"
#include "game/services/AdsManager.h"

namespace ow::game {

AdsManager& AdsManagerMono::Manager() {
  if (!adsManager) adsManager = &DataAssets::Get<AdsManager>();
  return *adsManager;
}

void AdsManagerMono::Start() {
  AdsManager& manager = Manager();
  if (!manager.SettingsLoaded()) manager.LoadSettings();
  manager.Initialize();
}

void AdsManagerMono::Update(float /*dt*/) {
  AdsManager& manager = Manager();
  manager.UpdateTimer();
  // Real time here, so ads keep running while the game's time scale is 0; the lock above counts
  // scaled time.
  manager.UpdateNetwork(Time::UnscaledDeltaTime());
}

}  // namespace ow::game
