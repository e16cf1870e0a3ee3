#pragma once

#include <cstdint>

namespace ow {

class AudioClip;

// Where sounds go: a sound device (SdlAudioBackend) or nowhere (NullAudioBackend).
// The AudioSystem owns one and keeps the time; backends only play.
class AudioBackend {
 public:
  AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;
  virtual ~AudioBackend() = default;

  virtual const char* Name() const = 0;
  // True when plays reach a sound device (even a silent one), so clips are worth
  // making ahead of their first play.
  virtual bool Audible() const { return false; }
  // Starts one play of a loaded clip at `volume` (0..1) at audio time `startTime`.
  // Returns false when nothing could start (for example every voice is busy).
  virtual bool Play(const AudioClip& clip, float volume, double startTime) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void StopAll() = 0;
  // The clip is gone or its samples change: stop reading them before this returns.
  virtual void ForgetClip(std::uint64_t /*clipId*/) {}
};

}  // namespace ow
