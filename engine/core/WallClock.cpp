#include "engine/core/WallClock.h"

#include <algorithm>

namespace ow {

using std::chrono::milliseconds;

WallClock::Date WallClock::SystemNow() {
  return std::chrono::time_point_cast<milliseconds>(std::chrono::system_clock::now());
}

WallClock::WallClock(Source source) : _source(source ? std::move(source) : Source(&WallClock::SystemNow)) {}

WallClock::Date WallClock::Now() const { return std::clamp(_source() + _offset, MIN_DATE, MAX_DATE); }

void WallClock::Set(Date now) {
  _offset = std::clamp(std::clamp(now, MIN_DATE, MAX_DATE) - _source(), -MAX_OFFSET, MAX_OFFSET);
}

// Held at each step, so no sum of moves overflows; a frame's change of the offset is
// always one move within MAX_MOVE, which is how a recording replays it exactly.
void WallClock::Move(milliseconds by) {
  _pending = std::clamp(_pending + std::clamp(by, -MAX_MOVE, MAX_MOVE), -MAX_MOVE, MAX_MOVE);
}

void WallClock::BeginFrame() {
  _offset = std::clamp(_offset + _pending, -MAX_OFFSET, MAX_OFFSET);
  _pending = milliseconds{0};
}

}  // namespace ow
