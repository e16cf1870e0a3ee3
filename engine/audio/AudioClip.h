#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ow {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// A sound in memory: interleaved float samples in -1..1, a sample rate and a channel
// count. Clips are shared (std::shared_ptr) by whatever plays them; the audio backend
// keeps its own converted copy and drops it when the clip goes.
class AudioClip {
 public:
  // A clip without data yet (LoadState Unloaded); SetData fills it.
  explicit AudioClip(std::string name);
  // A loaded clip. A channel count or sample rate of 0 or below is bad data: one error
  // line, and the clip is Failed and silent.
  AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  static std::shared_ptr<AudioClip> FromFloat(std::string name, std::vector<float> samples, int channels,
                                              int sampleRate);
  static std::shared_ptr<AudioClip> FromInt16(std::string name, const std::vector<std::int16_t>& samples, int channels,
                                              int sampleRate);

  void SetData(std::vector<float> samples, int channels, int sampleRate);
  // For streaming loaders (and tests): marks the clip as still loading, or failed.
  void SetLoadState(AudioDataLoadState state) { _state = state; }

  const std::string& Name() const { return _name; }
  AudioDataLoadState LoadState() const { return _state; }
  int Channels() const { return _channels; }
  int Frequency() const { return _sampleRate; }
  int SampleFrames() const;  // samples per channel
  float Length() const;      // seconds
  const std::vector<float>& Data() const { return _samples; }
  std::uint64_t Id() const { return _id; }

  // Writes the clip as a 16-bit PCM WAV file; false when the file cannot be written.
  bool WriteWav(const std::string& path) const;

 private:
  std::string _name;
  std::vector<float> _samples;
  int _channels = 1;
  int _sampleRate = 44100;
  AudioDataLoadState _state = AudioDataLoadState::Unloaded;
  std::uint64_t _id;
};

}  // namespace ow
