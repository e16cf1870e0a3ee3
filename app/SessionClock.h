#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/WallClock.h"

namespace ow::app {

// The clock a recorded or replayed session reads: real time since the session started,
// held still within a frame, so a replay reads exactly what the recorded session read.
// The engine's dates are its start date plus that time (the host makes it the source of
// the engine's wall clock), and the wall clock's moves come on top.
class SessionClock {
 public:
  // Starts the clock at 0, with its dates counting from `startClockMillis`
  // (milliseconds since 0001-01-01, as the game's dates are).
  void Install(std::int64_t startClockMillis);
  bool Installed() const { return _installed; }
  // Reads the real time since Install into the clock, for the frame about to run.
  void Tick();
  // Sets the clock to a recorded reading.
  void Set(double seconds) { _seconds = seconds; }
  double Seconds() const { return _seconds; }
  WallClock::Date Date() const;

 private:
  bool _installed = false;
  std::int64_t _startClockMillis = 0;
  double _seconds = 0;
  std::chrono::steady_clock::time_point _start;
};

}  // namespace ow::app
