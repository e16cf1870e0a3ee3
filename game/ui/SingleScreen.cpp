/*
 * Switches a screen's object and its connected object on and off together, at once or after a
 * delay. Init leaves the screen hidden and prepares a stopped timer; StartHide restarts it, and
 * its callback ends in Hide, which also clears the delay flag.
 */
#include "game/ui/SingleScreen.h"

#include "engine/core/GameObject.h"
#include "game/context/DataAssets.h"
#include "game/core/events/StandaloneTimer.h"
#include "game/core/profile/PlayerData.h"

namespace ow::game {

PlayerData& SingleScreen::Profile() const { return playerData ? *playerData : DataAssets::Get<PlayerData>(); }

void SingleScreen::Init() {
  Hide();
  // A second Init keeps the timer it already has. With a delay of 0 none is made, and StartHide
  // then hides at once.
  if (hideDelay > 0 && !_hideTimer) {
    Ref<SingleScreen> self(this);
    StandaloneTimer* timer = StandaloneTimer::CreateTimer(GetGameObject().Name(), hideDelay, [self] {
      if (SingleScreen* screen = self.Get()) screen->Hide();
    });
    // Idle until StartHide: the timer never hides a screen that has not begun to hide.
    timer->Stop();
    _hideTimer = timer;
  }
}

void SingleScreen::Show() {
  GetGameObject().SetActive(true);
  if (GameObject* connected = connectedObject.Get()) connected->SetActive(true);
  _busy = false;
}

void SingleScreen::StartHide() {
  StandaloneTimer* timer = _hideTimer.Get();
  if (!timer) {
    Hide();
    return;
  }
  timer->Restart();
  _hideDelayIsActive = true;
}

void SingleScreen::Hide() {
  _hideDelayIsActive = false;
  GetGameObject().SetActive(false);
  if (GameObject* connected = connectedObject.Get()) connected->SetActive(false);
}

}  // namespace ow::game
