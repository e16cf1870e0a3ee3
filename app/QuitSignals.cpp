#include "app/QuitSignals.h"

#include <time.h>

#include <atomic>
#include <cstdint>

#include "engine/core/Log.h"

#ifdef OW_HAS_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace ow::app {
namespace {

// Process-wide by nature: a signal handler can reach nothing else, and a signal may come
// before the engine exists or after it has ended.
std::atomic<int> g_signal{0};
std::atomic<std::int64_t> g_firstSignalMs{0};
std::atomic<bool> g_requested{false};
std::atomic<bool> g_windowLost{false};
std::atomic<int> g_installed{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "set from a signal handler");

// The clock a signal handler may read.
std::int64_t MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// A second signal while the first is still being handled (a quit that hangs) ends the
// process the default way, as a second Ctrl-C is expected to. One sent to the process
// and to its group at once (timeout, service managers) arrives twice within
// microseconds: that is the same request, not a second one.
constexpr std::int64_t REPEAT_GRACE_MS = 500;

extern "C" void OnQuitSignal(int signal) {
  const std::int64_t now = MonotonicMs();
  if (g_signal.load(std::memory_order_relaxed) != 0 &&
      now - g_firstSignalMs.load(std::memory_order_relaxed) < REPEAT_GRACE_MS)
    return;
  g_firstSignalMs.store(now, std::memory_order_relaxed);
  if (g_signal.exchange(signal, std::memory_order_relaxed) != 0) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  g_requested.store(true, std::memory_order_release);
}

#ifdef OW_HAS_X11
// The default handler prints the error and exits with 1, losing the session. An error
// after the window is gone means the window was taken away: quit through the normal path.
extern "C" int OnXError(Display*, XErrorEvent* error) {
  if (!g_requested.load(std::memory_order_acquire))
    Log::Info("Host: the window went away (X error {0}); quitting", static_cast<int>(error->error_code));
  g_windowLost.store(true);
  g_requested.store(true, std::memory_order_release);
  return 0;
}

// The display connection broke (the X server ended, the client was killed). Xlib calls
// this, then the exit handler below; by default that one exits with 1 and the session's
// last coins are lost. Returning from both lets the frame loop see the flag and quit the
// normal way; every later call on the dead connection returns at once.
extern "C" int OnXIOError(Display*) {
  if (!g_windowLost.exchange(true)) Log::Info("Host: the display connection is gone; quitting");
  g_requested.store(true, std::memory_order_release);
  return 0;
}

extern "C" void OnXIOErrorExit(Display*, void*) {}
#endif

}  // namespace

QuitSignals::QuitSignals() {
  g_installed.fetch_add(1);
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < 3; ++i) sigaction(SIGNALS[i], &action, &_previous[i]);
}

QuitSignals::~QuitSignals() {
  g_installed.fetch_sub(1);
  // After a quit by signal the process is about to exit: a copy of that signal still on
  // its way (sent to the process and its group) must not end it now by the old handler.
  if (g_signal.load(std::memory_order_relaxed) != 0) return;
  for (int i = 0; i < 3; ++i) sigaction(SIGNALS[i], &_previous[i], nullptr);
}

bool QuitSignals::Installed() { return g_installed.load() > 0; }

bool QuitSignals::Requested() { return g_requested.load(std::memory_order_acquire); }

int QuitSignals::Signal() { return g_signal.load(std::memory_order_relaxed); }

bool QuitSignals::WindowLost() { return g_windowLost.load(); }

void QuitSignals::Reset() {
  g_windowLost.store(false);
  g_requested.store(false);
  g_signal.store(0);
}

void QuitSignals::CatchWindowLoss(SDL_Window* window) {
#ifdef OW_HAS_X11
  XSetErrorHandler(OnXError);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  XSetIOErrorHandler(OnXIOError);
  XSetIOErrorExitHandler(info.info.x11.display, OnXIOErrorExit, nullptr);
#else
  (void)window;
#endif
}

}  // namespace ow::app
