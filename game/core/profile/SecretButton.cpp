/*
 * Counts clicks since the button was enabled, warns in the log at the 99th and wipes the given
 * profile at the 100th.
 */
#include "game/core/profile/SecretButton.h"

#include "engine/core/Log.h"
#include "game/core/profile/PlayerData.h"

namespace ow::game {

void SecretButton::OnClick() {
  Log::Info("You found a secret button {0}!", _clicks);
  ++_clicks;
  if (_clicks == RESET_CLICKS - 1) {
    Log::Info("WARNING: PLAYER RESET!");
  } else if (_clicks == RESET_CLICKS) {
    Log::Info("PLAYER RESET!");
    if (playerData) playerData->WipePlayer();
  }
}

}  // namespace ow::game
