#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace ow {

// Sound through SDL2_mixer: each play takes a free mixer channel. A machine without a
// sound device gets SDL's dummy driver instead, after one information line, and the
// game plays on silently.
class MixerAudioBackend final : public AudioBackend {
 public:
  static constexpr int FREQUENCY = 44100;
  static constexpr int CHANNELS = 2;
  static constexpr int CHUNK_SIZE = 1024;
  static constexpr int VOICES = 32;

  // Opens the default sound device, else the dummy driver. When even that fails, an
  // error line and the null backend.
  static std::unique_ptr<AudioBackend> Open();
  ~MixerAudioBackend() override;

  const char* Name() const override { return _dummy ? "mixer (dummy driver)" : "mixer"; }
  bool Play(const AudioClip& clip, float volume, double startTime) override;
  void SetPaused(bool paused) override;
  void StopAll() override;
  void ForgetClip(std::uint64_t clipId) override;
  bool UsesDummyDriver() const { return _dummy; }

 private:
  explicit MixerAudioBackend(bool dummy);
  struct Converted {
    std::vector<std::uint8_t> bytes;  // owned here: the chunk only points at them
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const AudioClip& clip);

  bool _dummy;
  bool _paused = false;
  int _frequency = FREQUENCY;
  std::uint16_t _format = 0;
  int _channels = CHANNELS;
  std::unordered_map<std::uint64_t, Converted> _chunks;
};

}  // namespace ow
