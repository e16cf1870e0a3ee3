#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace ow {

class AudioClip;

// A small software mixer: a fixed set of voices, each playing one clip once at its own
// volume, summed into interleaved float frames and clamped to -1..1.
//
// Two threads share it. The game's thread starts voices, pauses and stops; the sound
// device's thread calls Mix. They meet only through atomics: a voice is handed over by
// writing it while it is free and then marking it queued, and handed back when the
// device thread marks it free again. Nothing allocates or locks on either side.
class AudioMixer {
 public:
  static constexpr int VOICES = 32;

  // Output format: frames per second and 1 or 2 interleaved channels.
  AudioMixer(int sampleRate, int channels);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Game thread. Starts a loaded clip at `volume` (clamped to 0..1) on a free voice;
  // false when every voice is busy or the clip has nothing to play. Clips of another
  // rate are resampled; mono is sent to both channels, stereo is averaged for mono.
  bool Start(const AudioClip& clip, float volume);
  // Paused, the output is silent and every voice (queued ones too) waits where it is.
  void SetPaused(bool paused) { _paused.store(paused, std::memory_order_release); }
  // Ends every voice started before the call, at the device thread's next mix.
  void StopAll() { _generation.fetch_add(1, std::memory_order_acq_rel); }
  // Frees every voice playing `clipId` at once. The caller guarantees Mix is not running
  // (the device is locked, or there is none), so the clip's samples may go right after.
  void Forget(std::uint64_t clipId);
  // Voices queued or playing.
  int ActiveVoices() const;

  // Device thread: fills `frames` frames of output.
  void Mix(float* out, int frames);

  int SampleRate() const { return _sampleRate; }
  int Channels() const { return _channels; }

 private:
  enum State : int { FREE, QUEUED, PLAYING };
  struct Voice {
    std::atomic<int> state{FREE};
    // Written by the game thread while FREE, read by the device thread after QUEUED.
    const float* samples = nullptr;
    std::uint64_t clipId = 0;
    std::uint32_t generation = 0;
    int frames = 0;
    int channels = 1;
    double position = 0;
    double step = 1;
    float volume = 1;
  };
  // Adds one voice into `out`; false once it has played to the end.
  bool MixVoice(Voice& voice, float* out, int frames) const;

  int _sampleRate;
  int _channels;
  std::array<Voice, VOICES> _voices;
  std::atomic<bool> _paused{false};
  std::atomic<std::uint32_t> _generation{0};
};

}  // namespace ow
