/*
 * Scales the object by its button state and tells listeners of presses and releases. PressBlock
 * filters presses alone: a release on an enabled button gets through while blocked, since it lifts
 * the block early.
 */
#include "game/ui/ScaleButton.h"

#include "engine/core/Transform.h"

namespace ow::game {

void ScaleButton::ToggleState(ButtonState state) {
  _state = state;
  GetTransform().SetLocalScale(state == ButtonState::Normal ? normal : pressed);
}

void ScaleButton::OnPointerDown(PointerEventData& /*data*/) {
  if (_state == ButtonState::Disabled || _block.IsBlocked()) return;
  onPointerDown.Invoke();
  ToggleState(ButtonState::Pressed);
  _block.Block(this);
}

void ScaleButton::OnPointerUp(PointerEventData& /*data*/) {
  if (_state == ButtonState::Disabled) return;
  _block.Release();
  ToggleState(ButtonState::Normal);
  onPointerUp.Invoke();
}

void ScaleButton::OnDisable() { _block.Reset(); }

}  // namespace ow::game
