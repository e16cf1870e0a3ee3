/*
 * Lifts a press block on release or by a timer; auto-kill is off, so Block can restart the
 * finished sequence until Reset kills it.
 */
#include "game/ui/PressBlock.h"

namespace ow::game {

void PressBlock::Block(const Object* owner) {
  _isBlocked = true;
  if (!_s.IsActive()) {
    _s = Sequence::Create();
    _s.SetDelay(UNBLOCK_SECONDS).SetAutoKill(false).OnComplete([this] { _isBlocked = false; });
    _s.SetTarget(owner);
    _s.Play();
  } else {
    _s.Restart(true);
  }
}

void PressBlock::Release() {
  _isBlocked = false;
  _s.Complete();
}

void PressBlock::Reset() {
  _s.Kill();
  _s = Sequence();
  _isBlocked = false;
}

}  // namespace ow::game
