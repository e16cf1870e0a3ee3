#pragma once

#include <cstdint>

namespace ow {

class AudioClip;

// Where sounds go: a sound device (MixerAudioBackend) or nowhere (NullAudioBackend).
// The AudioSystem owns one and keeps the time; backends only play.
class AudioBackend {
 public:
  AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;
  virtual ~AudioBackend() = default;

  virtual const char* Name() const = 0;
  // Starts one play of a loaded clip at `volume` (0..1) at audio time `startTime`.
  // Returns false when nothing could start (for example every voice is busy).
  virtual bool Play(const AudioClip& clip, float volume, double startTime) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void StopAll() = 0;
  // The clip is gone or changed: drop anything cached for it.
  virtual void ForgetClip(std::uint64_t /*clipId*/) {}
};

}  // namespace ow
