#include "app/SessionClock.h"

#include <cmath>

#include "game/core/profile/DateTimeUtils.h"

namespace ow::app {

SessionClock::~SessionClock() {
  // The game's dates read this clock; no date may be read through it once it is gone.
  if (_installed) game::DateTimeUtils::SetClock({});
}

void SessionClock::Install(std::int64_t startClockMillis) {
  _installed = true;
  _startClockMillis = startClockMillis;
  _seconds = 0;
  _start = std::chrono::steady_clock::now();
  game::DateTimeUtils::SetClock([this] { return DateMillis(); });
}

void SessionClock::Tick() {
  _seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

std::int64_t SessionClock::DateMillis() const {
  return _startClockMillis + static_cast<std::int64_t>(std::llround(_seconds * 1000.0));
}

}  // namespace ow::app
