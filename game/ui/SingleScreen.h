#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/ScreenType.h"

namespace ow::game {

class PlayerData;
class StandaloneTimer;

// The base of every full screen. The controller calls Init once, then Show and
// StartHide as screens are requested. With `hideDelay` above 0 a screen stays up that
// long after StartHide (its disappear animation plays meanwhile) and the controller
// waits for it; otherwise it hides at once. `connectedObject` shows and hides with it.
// Overrides of Init, Show and StartHide call the base first.
class SingleScreen : public Component {
 public:
  PlayerData* playerData = nullptr;  // for derived screens; null: the shared profile
  float hideDelay = 0;
  Ref<GameObject> connectedObject;

  virtual ScreenType GetScreenType() const = 0;
  virtual void Init();
  virtual void Show();
  virtual void StartHide();
  virtual void Hide();
  // The back key (Escape, Android's back) while this screen is shown: true when the screen
  // dealt with it itself (closed a dialog of its own, or back has nothing to do here),
  // false to let the controller go back to the screen before.
  virtual bool OnBackKey() { return false; }

  bool IsBusy() const { return _busy; }
  void SetBusy(bool value) { _busy = value; }
  bool HideDelayIsActive() const { return _hideDelayIsActive; }

 protected:
  PlayerData& Profile() const;

 private:
  Ref<StandaloneTimer> _hideTimer;
  bool _hideDelayIsActive = false;
  bool _busy = false;
};

}  // namespace ow::game
