#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/events/CallbackList.h"
#include "game/ui/ButtonState.h"
#include "game/ui/PressBlock.h"

namespace ow::game {

// Shrinks while pressed. A press blocks further presses (a second finger) until the
// release or for UNBLOCK_SECONDS; a disabled button keeps the pressed scale and ignores
// the pointer.
class ScaleButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static constexpr float UNBLOCK_SECONDS = PressBlock::UNBLOCK_SECONDS;

  Vector3 normal{1, 1, 1};
  Vector3 pressed{0.9f, 0.9f, 0.9f};
  CallbackList onPointerDown;
  CallbackList onPointerUp;

  void Enable(bool value) { ToggleState(value ? ButtonState::Normal : ButtonState::Disabled); }
  bool IsEnabled() const { return _state != ButtonState::Disabled; }
  void ToggleState(ButtonState state);
  ButtonState State() const { return _state; }
  bool IsBlocked() const { return _block.IsBlocked(); }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnEnable() override { ToggleState(_state); }
  void OnDisable() override;

 private:
  ButtonState _state = ButtonState::Normal;
  PressBlock _block;
};

}  // namespace ow::game
