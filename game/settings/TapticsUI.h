#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow::game {

class SwitchButton;

// The vibration switch of the settings screen; turning it on vibrates once.
class TapticsUI : public Component {
 public:
  Ref<SwitchButton> switchButton;

  void OnButtonClick();

  void OnEnable() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace ow::game
