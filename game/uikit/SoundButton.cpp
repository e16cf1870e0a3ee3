#include "game/uikit/SoundButton.h"

#include "engine/core/Transform.h"
#include "game/feedback/SoundManager.h"

namespace ow::game {

void SoundButton::Play(SoundEffectType type) {
  if (type == SoundEffectType::none || !SoundManager::IsExists()) return;
  SoundManager::Instance()->PlaySoundAtPosition(GetTransform().Position(), type, false);
}

void SoundButton::OnPointerDown(PointerEventData& /*data*/) {
  if (_isBlocked) return;
  PlayDownSound();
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

void SoundButton::OnPointerUp(PointerEventData& /*data*/) {
  _isBlocked = false;
  _s.Complete();
  PlayUpSound();
}

// A press cut short by the disable (its screen hid under the finger) must not leave the
// button blocked with no sequence left to lift the block.
void SoundButton::OnDisable() {
  _s.Kill();
  _s = Sequence();
  _isBlocked = false;
}

}  // namespace ow::game
