#pragma once

#include <csignal>

namespace ow::app {

// While alive, SIGINT, SIGTERM and SIGHUP do not kill the process: the handler only
// raises a flag, and the frame loop sees it and quits the way a phone closes the app
// (quit notifications, save, flush, exit code 0). The previous handlers come back when
// it goes; a second signal (not the same one delivered twice) ends the process at once. A window destroyed behind the
// game's back (an X error on it) raises the same flag instead of ending the process.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  static bool Requested();
  // The signal that asked, 0 when none (or for a lost window).
  static int Signal();
  static bool WindowLost();
  // Clears the flag, for a new run in the same process.
  static void Reset();
  // Catches X errors on this process's display connection, so a window closed from
  // outside ends as a quit; call once the window is open. Does nothing without X11.
  static void CatchWindowLoss();

 private:
  static constexpr int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction _previous[3] = {};
};

}  // namespace ow::app
