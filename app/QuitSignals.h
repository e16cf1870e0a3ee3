#pragma once

#include <csignal>

struct SDL_Window;

namespace ow::app {

// While alive, SIGINT, SIGTERM and SIGHUP do not kill the process: the handler only
// raises a flag, and the frame loop sees it and quits the way a phone closes the app
// (quit notifications, save, flush, exit code 0). The previous handlers come back when
// it goes; a second signal (not the same one delivered twice) ends the process at once.
// main makes one before anything else, so a signal during start-up is a quit too; the
// host makes its own only when none is alive. A window destroyed behind the game's back
// (an X error on it) or a display connection that breaks raises the same flag instead
// of ending the process.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // Whether one is alive, so its flag already counts signals.
  static bool Installed();
  static bool Requested();
  // The signal that asked, 0 when none (or for a lost window).
  static int Signal();
  static bool WindowLost();
  // Clears the flag, for a new run in the same process.
  static void Reset();
  // Catches X errors and the loss of the window's display connection, so a window
  // closed from outside or a display that goes away ends as a quit instead of Xlib's
  // exit(1); call once the window is open. Does nothing without X11.
  static void CatchWindowLoss(SDL_Window* window);

 private:
  static constexpr int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction _previous[3] = {};
};

}  // namespace ow::app
