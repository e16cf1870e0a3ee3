/*
 * Records the latest power-up, with its value when one is given, and vibrates if the caller asks
 * for it.
 */
#include "game/arena/PowerupsController.h"

#include "game/feedback/Vibrator.h"

namespace ow::game {

void PowerupsController::OnPowerupById(int id, bool useVibro) {
  _activePowerup = id;
  if (useVibro) Vibrator::Vibrate(VibrationType::Upgrade);
}

void PowerupsController::OnPowerup(int powerupType, float powerupValue) {
  _activePowerup = powerupType;
  _value = powerupValue;
}

}  // namespace ow::game
