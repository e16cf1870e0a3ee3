#pragma once

namespace ow {

// The ear of the game: one pause and one volume for every sound, kept by the running
// engine's AudioSystem (added on first use). Pausing holds every playing sound where it
// is (and new plays wait) until resumed. With no engine running, setting does nothing
// and reading gives the defaults: not paused, full volume.
class AudioListener {
 public:
  static void SetPause(bool paused);
  static bool IsPaused();
  static void SetVolume(float volume);  // clamped to 0..1
  static float Volume();
};

}  // namespace ow
