#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow::game {

// An on/off switch's two looks: exactly one of them is active.
class SwitchButton : public Component {
 public:
  Ref<GameObject> onObject;
  Ref<GameObject> offObject;

  void SetState(bool on);
  bool IsOn() const { return _on; }

 private:
  bool _on = false;
};

}  // namespace ow::game
