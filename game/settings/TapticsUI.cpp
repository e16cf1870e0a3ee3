/*
 * Flips the vibration setting and reads it back, so the switch shows what took effect and the
 * sample vibration follows only a real change to on.
 */
#include "game/settings/TapticsUI.h"

#include "game/feedback/Vibrator.h"
#include "game/ui/SwitchButton.h"

namespace ow::game {

void TapticsUI::Refresh() {
  if (SwitchButton* button = switchButton.Get()) button->SetState(Vibrator::IsEnabled());
}

void TapticsUI::OnButtonClick() {
  const bool wasOn = Vibrator::IsEnabled();
  Vibrator::Enable(!wasOn);
  Refresh();
  if (!wasOn && Vibrator::IsEnabled()) Vibrator::Vibrate(VibrationType::Upgrade);
}

}  // namespace ow::game
