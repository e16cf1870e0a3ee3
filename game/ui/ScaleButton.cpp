#include "game/ui/ScaleButton.h"

#include "engine/core/Transform.h"

namespace ow::game {

void ScaleButton::ToggleState(ButtonState state) {
  _state = state;
  GetTransform().SetLocalScale(state == ButtonState::Normal ? normal : pressed);
}

void ScaleButton::OnPointerDown(PointerEventData& /*data*/) {
  if (_state == ButtonState::Disabled || _isBlocked) return;
  onPointerDown.Invoke();
  ToggleState(ButtonState::Pressed);
  _isBlocked = true;
  if (!_s.IsActive()) {
    _s = Sequence::Create();
    _s.SetDelay(UNBLOCK_SECONDS).SetAutoKill(false).OnComplete([this] { _isBlocked = false; });
    _s.SetTarget(static_cast<const Object*>(this));
    _s.Play();
  } else {
    _s.Restart(true);
  }
}

void ScaleButton::OnPointerUp(PointerEventData& /*data*/) {
  if (_state == ButtonState::Disabled) return;
  _isBlocked = false;
  _s.Complete();
  ToggleState(ButtonState::Normal);
  onPointerUp.Invoke();
}

// A press cut short by the disable (its screen hid under the finger) must not leave the
// button blocked with no sequence left to lift the block.
void ScaleButton::OnDisable() {
  _s.Kill();
  _s = Sequence();
  _isBlocked = false;
}

}  // namespace ow::game
