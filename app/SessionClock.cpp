/*
 * Keeps a session time that moves only through Install, Tick or Set, and derives the date from it.
 */
#include "app/SessionClock.h"

#include <cmath>

#include "game/core/profile/DateTimeUtils.h"

namespace ow::app {

void SessionClock::Install(std::int64_t startClockMillis) {
  _installed = true;
  _startClockMillis = startClockMillis;
  _seconds = 0;
  _start = std::chrono::steady_clock::now();
}

void SessionClock::Tick() {
  // A steady clock is not affected by changes to the system's time.
  _seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

WallClock::Date SessionClock::Date() const {
  // Rounds to whole milliseconds: 1.2346 seconds add 1235.
  return game::DateTimeUtils::FromMillisFrom0001(_startClockMillis +
                                                 static_cast<std::int64_t>(std::llround(_seconds * 1000.0)));
}

}  // namespace ow::app
