#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/settings/TargetFrameRate.h"
#include "game/ui/SwitchButton.h"

namespace ow::game {

// The battery-saving switch of the settings screen: on while the game runs at the low
// frame rate. The switch control binds its click to OnSwitchClick(); `switchButton`
// shows IsSwitchOn().
class BatteryUI : public Component {
 public:
  Ref<TargetFrameRate> targetFrameRate;
  Ref<SwitchButton> switchButton;

  void OnEnable() override;
  void OnSwitchClick();
  bool IsSwitchOn() const { return _switchOn; }

 private:
  void ShowState();

  bool _switchOn = false;
};

}  // namespace ow::game
