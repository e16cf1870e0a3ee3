#pragma once

namespace ow {

// What a tween does at the end of each loop but the last.
enum class LoopType {
  Restart = 0,      // jump back to the start value
  Yoyo = 1,         // play backwards, then forwards again
  Incremental = 2,  // carry on from the end value by the same change again
};

enum class RotateMode {
  Fast,           // the shortest way to the target rotation
  FastBeyond360,  // the whole way, Euler angle by Euler angle: 0 to 720 spins twice
};

}  // namespace ow
