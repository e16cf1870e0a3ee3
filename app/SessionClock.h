#pragma once

#include <chrono>
#include <cstdint>

namespace ow::app {

// The clock a recorded or replayed session reads: real time since the session started,
// held still within a frame, so a replay reads exactly what the recorded session read.
// While installed, the game's dates count from the session's start date on this clock.
class SessionClock {
 public:
  SessionClock() = default;
  ~SessionClock();
  SessionClock(const SessionClock&) = delete;
  SessionClock& operator=(const SessionClock&) = delete;

  // Starts the clock at 0 and hands the game's dates to it, counting from
  // `startClockMillis` (milliseconds since 0001-01-01, as the game's dates are).
  void Install(std::int64_t startClockMillis);
  bool Installed() const { return _installed; }
  // Reads the real time since Install into the clock, for the frame about to run.
  void Tick();
  // Sets the clock to a recorded reading.
  void Set(double seconds) { _seconds = seconds; }
  double Seconds() const { return _seconds; }
  std::int64_t DateMillis() const;

 private:
  bool _installed = false;
  std::int64_t _startClockMillis = 0;
  double _seconds = 0;
  std::chrono::steady_clock::time_point _start;
};

}  // namespace ow::app
