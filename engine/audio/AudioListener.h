#pragma once

namespace ow {

// The ear of the game: one global pause and one global volume for every sound.
// Pausing holds every playing sound where it is (and new plays wait) until resumed.
class AudioListener {
 public:
  static void SetPause(bool paused);
  static bool IsPaused();
  static void SetVolume(float volume);  // clamped to 0..1
  static float Volume();
};

}  // namespace ow
