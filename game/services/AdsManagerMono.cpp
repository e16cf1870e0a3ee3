/*
 * Passes a scene's start and its frames on to the ads manager.
 */
#include "game/services/AdsManagerMono.h"

#include <cassert>

#include "engine/core/Time.h"
#include "game/services/AdsManager.h"

namespace ow::game {

AdsManager& AdsManagerMono::Manager() {
  assert(adsManager && "the scene's builder hands the driver the ads manager");
  return *adsManager;
}

void AdsManagerMono::Start() {
  AdsManager& manager = Manager();
  // Settings that are already loaded are kept.
  if (!manager.SettingsLoaded()) manager.LoadSettings();
  manager.Initialize();
}

void AdsManagerMono::Update(float /*dt*/) {
  AdsManager& manager = Manager();
  manager.UpdateTimer();
  // Unscaled time, so a slowed or stopped time scale does not hold up the network.
  manager.UpdateNetwork(Time::UnscaledDeltaTime());
}

}  // namespace ow::game
