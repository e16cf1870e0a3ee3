#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ow {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// A sound in memory: interleaved float samples in -1..1, a sample rate and a channel
// count. Clips are shared (std::shared_ptr) by whatever plays them; a sound device
// plays straight from the samples and lets go of them when the clip goes.
//
// A clip can also be made from a recipe (a function returning its samples). Nothing is
// made until something needs the samples: its load state, length or data, or Prepare()
// from a preloading thread. Whoever comes first makes them; a second thread asking
// meanwhile waits for that one instead of making them again.
class AudioClip {
 public:
  using Recipe = std::function<std::vector<float>()>;

  // A clip without data yet (LoadState Unloaded); SetData fills it.
  explicit AudioClip(std::string name);
  // A loaded clip. A channel count or sample rate of 0 or below is bad data: one error
  // line, and the clip is Failed and silent.
  AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);
  // A clip whose samples `recipe` makes on first need.
  AudioClip(std::string name, Recipe recipe, int channels, int sampleRate);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  static std::shared_ptr<AudioClip> FromFloat(std::string name, std::vector<float> samples, int channels,
                                              int sampleRate);
  static std::shared_ptr<AudioClip> FromInt16(std::string name, const std::vector<std::int16_t>& samples, int channels,
                                              int sampleRate);
  static std::shared_ptr<AudioClip> FromRecipe(std::string name, Recipe recipe, int channels, int sampleRate);

  void SetData(std::vector<float> samples, int channels, int sampleRate);
  // For streaming loaders (and tests): marks the clip as still loading, or failed.
  void SetLoadState(AudioDataLoadState state);

  // Makes the samples now if the clip has a recipe that has not run yet. Safe from any
  // thread.
  void Prepare() const;
  // True when no recipe is waiting to run (never blocks, never makes anything).
  bool IsPrepared() const { return !_pending.load(std::memory_order_acquire); }

  const std::string& Name() const { return _name; }
  AudioDataLoadState LoadState() const;
  int Channels() const { return _channels; }
  int Frequency() const { return _sampleRate; }
  int SampleFrames() const;  // samples per channel
  float Length() const;      // seconds
  const std::vector<float>& Data() const;
  std::uint64_t Id() const { return _id; }

  // Writes the clip as a 16-bit PCM WAV file; false when the file cannot be written.
  bool WriteWav(const std::string& path) const;

 private:
  void Store(std::vector<float> samples, int channels, int sampleRate) const;
  static void ForgetEverywhere(std::uint64_t clipId);

  std::string _name;
  // Filled once by whichever thread prepares a recipe clip, hence mutable.
  mutable std::vector<float> _samples;
  mutable int _channels = 1;
  mutable int _sampleRate = 44100;
  mutable AudioDataLoadState _state = AudioDataLoadState::Unloaded;
  Recipe _recipe;
  mutable std::atomic<bool> _pending{false};
  mutable std::mutex _prepareMutex;
  std::uint64_t _id;
};

}  // namespace ow
