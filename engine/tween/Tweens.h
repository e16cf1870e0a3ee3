#pragma once

namespace ow {

class Object;

// Acts on every running tween with a given target (see SetTarget; transform tweens have
// their transform as target). Tweens inside sequences are left to their sequence.
// Pass an Object-derived target as such (not cast to void*): its key is the Object.
class Tweens {
 public:
  // Each jumps to its end state and runs on-complete. Returns how many there were.
  static int Complete(const void* target);
  static int Complete(const Object* target);
  // Each stops where it is, or at its end with `complete`. Returns how many there were.
  static int Kill(const void* target, bool complete = false);
  static int Kill(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const void* target);
  static bool IsTweening(const Object* target);
  // Running root tweens and sequences, kept ones that completed included.
  static int ActiveCount();
};

}  // namespace ow
