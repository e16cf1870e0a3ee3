#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ui/ButtonState.h"

namespace ow::game {

// Swaps one look object per state: `normal`, `pressed`, and `disabled` when it is set.
class SpriteButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Ref<GameObject> normal;
  Ref<GameObject> pressed;
  Ref<GameObject> disabled;  // optional

  void Enable(bool value) { ToggleState(value ? ButtonState::Normal : ButtonState::Disabled); }
  bool IsEnabled() const { return _state != ButtonState::Disabled; }
  void ToggleState(ButtonState state);
  ButtonState State() const { return _state; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnEnable() override { ToggleState(_state); }

 private:
  ButtonState _state = ButtonState::Normal;
};

}  // namespace ow::game
