/*
 * Changes the frame rate mode on a click, then reads it back for the switch; without a
 * TargetFrameRate the switch shows off.
 */
#include "game/settings/BatteryUI.h"

namespace ow::game {

void BatteryUI::OnEnable() { ShowState(); }

void BatteryUI::OnSwitchClick() {
  if (targetFrameRate) targetFrameRate->ChangeMode();
  ShowState();
}

void BatteryUI::ShowState() {
  _switchOn = targetFrameRate && targetFrameRate->IsBatterySavingMode();
  if (SwitchButton* button = switchButton.Get()) button->SetState(_switchOn);
}

}  // namespace ow::game
