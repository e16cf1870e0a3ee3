/*
 * Plays sounds at the button's own position for pointer events, with a block held between press
 * and release.
 */
#include "game/uikit/SoundButton.h"

#include "engine/core/Transform.h"
#include "game/feedback/SoundManager.h"

namespace ow::game {

void SoundButton::Play(SoundEffectType type) {
  if (type == SoundEffectType::none || !SoundManager::IsExists()) return;
  SoundManager::Instance()->PlaySoundAtPosition(GetTransform().Position(), type, false);
}

void SoundButton::OnPointerDown(PointerEventData& /*data*/) {
  if (_block.IsBlocked()) return;
  PlayDownSound();
  _block.Block(this);
}

void SoundButton::OnPointerUp(PointerEventData& /*data*/) {
  _block.Release();
  PlayUpSound();
}

// A press cut off by disabling may get no release, so the block is cleared here.
void SoundButton::OnDisable() { _block.Reset(); }

}  // namespace ow::game
