/*
 * Hooks analytics to the profile and registers what a profile wipe must refresh: the vibration
 * switch, and the sound switch if a manager exists.
 */
#include "game/startup/ProfileConnections.h"

#include "game/core/profile/PlayerData.h"
#include "game/feedback/SoundManager.h"
#include "game/feedback/Vibrator.h"
#include "game/services/AnalyticsManager.h"

namespace ow::game {

void ProfileConnections::Connect() {
  AnalyticsManager::ConnectToProfile();
  PlayerData::SetWipeNotification([] {
    Vibrator::Reset();
    if (SoundManager* sound = SoundManager::Instance()) sound->ReloadStoredSwitch();
  });
}

}  // namespace ow::game
