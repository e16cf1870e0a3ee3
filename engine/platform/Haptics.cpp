/*
 * Opens one SDL rumble device for the process and plays timed pulses on it. Initialize keeps the
 * first device that can rumble, Vibrate plays on it and Shutdown closes it, all through the
 * file-level state below. Without an open device a pulse still reaches the observer.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ow {
namespace {
// The process's one rumble device, opened once through SDL (itself process-wide) and
// kept across engines; the observer is a diagnostics hook like the log sink.
SDL_Haptic* g_device = nullptr;
bool g_initialized = false;
std::function<void(int)> g_observer;
}  // namespace

void Haptics::Initialize() {
  if (g_initialized) return;
  // Set before the checks, so a search that found nothing is not repeated until Shutdown clears
  // the flag.
  g_initialized = true;
  if (Engine::Exists() && Application::IsHeadless()) return;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      g_device = h;
      Log::Info("Haptics: using {0}", SDL_HapticName(i) ? SDL_HapticName(i) : "haptic device");
      return;
    }
    SDL_HapticClose(h);
  }
  // No device was kept, so the subsystem is given back here; Shutdown does that only when a device
  // is open.
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Haptics::Shutdown() {
  if (g_device) {
    SDL_HapticClose(g_device);
    g_device = nullptr;
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  g_initialized = false;
}

bool Haptics::HasDevice() { return g_device != nullptr; }

void Haptics::Vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  if (g_observer) g_observer(milliseconds);
  if (g_device) SDL_HapticRumblePlay(g_device, STRENGTH, static_cast<Uint32>(milliseconds));
}

void Haptics::SetObserver(std::function<void(int milliseconds)> observer) { g_observer = std::move(observer); }

}  // namespace ow
