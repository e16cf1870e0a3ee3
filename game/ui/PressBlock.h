#pragma once

#include "engine/tween/Sequence.h"

namespace ow {
class Object;
}

namespace ow::game {

// The press guard of the game's buttons: a press blocks further presses (a second
// finger) until the release or for UNBLOCK_SECONDS, whichever comes first.
class PressBlock {
 public:
  static constexpr float UNBLOCK_SECONDS = 1;

  bool IsBlocked() const { return _isBlocked; }
  // Blocks, and (re)starts the timer that lifts the block; `owner` is the timer's target.
  void Block(const Object* owner);
  // The release: lifts the block and ends the timer.
  void Release();
  // A press cut short by the disable (its screen hid under the finger) must not leave the
  // button blocked with no timer left to lift the block.
  void Reset();

 private:
  bool _isBlocked = false;
  Sequence _s;
};

}  // namespace ow::game
