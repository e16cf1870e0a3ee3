/*
 * Holds one button state and activates the look that matches it. Presses and releases switch
 * between Pressed and Normal.
 */
#include "game/ui/SpriteButton.h"

#include "engine/core/GameObject.h"

namespace ow::game {

void SpriteButton::ToggleState(ButtonState state) {
  _state = state;
  if (GameObject* look = normal.Get()) look->SetActive(state == ButtonState::Normal);
  if (GameObject* look = pressed.Get()) look->SetActive(state == ButtonState::Pressed);
  if (GameObject* look = disabled.Get()) look->SetActive(state == ButtonState::Disabled);
}

void SpriteButton::OnPointerDown(PointerEventData& /*data*/) {
  if (_state != ButtonState::Disabled) ToggleState(ButtonState::Pressed);
}

void SpriteButton::OnPointerUp(PointerEventData& /*data*/) {
  // A button disabled while held down stays disabled: the release must not bring back the normal
  // look.
  if (_state != ButtonState::Disabled) ToggleState(ButtonState::Normal);
}

}  // namespace ow::game
