/*
 * Uses the sprite button's Disabled state as the only record of selection; without a sprite
 * button, clicks always reach a set callback.
 */
#include "game/skins/SkinsTabButton.h"

#include "game/ui/SpriteButton.h"

namespace ow::game {

void SkinsTabButton::SetActive(bool value) {
  if (spriteButton) spriteButton->ToggleState(value ? ButtonState::Disabled : ButtonState::Normal);
}

void SkinsTabButton::OnButtonClick() {
  if (spriteButton && spriteButton->State() == ButtonState::Disabled) return;
  if (_clickCallback) _clickCallback(tabIndex);
}

}  // namespace ow::game
