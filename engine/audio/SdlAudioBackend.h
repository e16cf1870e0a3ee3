#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace ow {

// Sound through SDL's own audio device: one callback fed by an AudioMixer with a fixed
// number of voices, 32-bit float stereo at FREQUENCY (SDL converts to what the hardware
// wants).
//
// Opening picks the driver itself unless SDL_AUDIODRIVER names one: the sound servers
// first (PipeWire, PulseAudio), ALSA only when the kernel lists a sound card (libasound
// prints its own lines when it finds none), so a machine without sound stays quiet.
// SDL_AUDIODRIVER=dummy opens SDL's silent driver and nothing else.
class SdlAudioBackend final : public AudioBackend {
 public:
  static constexpr int FREQUENCY = 44100;
  static constexpr int CHANNELS = 2;
  static constexpr int BUFFER_FRAMES = 512;

  // The first device that opens. Without one: one information line, and a silent null
  // backend (nothing keeps a device thread running for no one).
  static std::unique_ptr<AudioBackend> Open();
  ~SdlAudioBackend() override;

  const char* Name() const override { return _name.c_str(); }
  bool Audible() const override { return true; }
  bool Play(const AudioClip& clip, float volume, double startTime) override;
  void SetPaused(bool paused) override { _mixer.SetPaused(paused); }
  void StopAll() override { _mixer.StopAll(); }
  void ForgetClip(std::uint64_t clipId) override;
  int ActiveVoices() const { return _mixer.ActiveVoices(); }

 private:
  // SDL's audio subsystem is up; the backend quits it when it goes.
  SdlAudioBackend();
  bool OpenDevice();
  static void Callback(void* userdata, std::uint8_t* stream, int len);

  std::uint32_t _device = 0;
  std::string _name;
  AudioMixer _mixer{FREQUENCY, CHANNELS};
};

}  // namespace ow
