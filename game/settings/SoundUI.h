#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow::game {

class SwitchButton;

// The sound switch of the settings screen. Turning sound on plays the switch's press
// sound, so the player hears the change.
class SoundUI : public Component {
 public:
  Ref<SwitchButton> switchButton;

  void OnSoundToggle();

  void Start() override { Refresh(); }
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace ow::game
