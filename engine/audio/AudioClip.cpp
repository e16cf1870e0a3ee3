/*
 * Holds a sound as interleaved float samples, either given up front or made by a recipe on first
 * use. Accessors that need the samples call Prepare, which runs the recipe once and hands the
 * result to Store, the one place that checks the format and sets the samples. Each clip carries a
 * unique id, by which the audio backend is told to let go of it before its samples change or
 * vanish.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Systems.h"

namespace ow {
namespace {
std::atomic<std::uint64_t> g_nextId{1};

// Writes the lowest byte first, whatever the machine's own byte order: 44100 (0xAC44) in 4 bytes
// becomes 44 AC 00 00.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

AudioClip::AudioClip(std::string name) : _name(std::move(name)), _id(g_nextId++) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : AudioClip(std::move(name)) {
  Store(std::move(samples), channels, sampleRate);
}

// Only stores the recipe. An empty one leaves _pending false, so Prepare never calls an empty
// function.
AudioClip::AudioClip(std::string name, Recipe recipe, int channels, int sampleRate) : AudioClip(std::move(name)) {
  _channels = channels;
  _sampleRate = sampleRate;
  _recipe = std::move(recipe);
  _pending.store(static_cast<bool>(_recipe), std::memory_order_release);
}

AudioClip::~AudioClip() { ForgetEverywhere(_id); }

void AudioClip::ForgetEverywhere(std::uint64_t clipId) {
  // Without a running AudioSystem there is no backend to tell, so clips can outlive the engine or
  // exist without it.
  if (auto* system = FindSystem<AudioSystem>()) system->Backend().ForgetClip(clipId);
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, std::vector<float> samples, int channels,
                                                int sampleRate) {
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                                int channels, int sampleRate) {
  std::vector<float> f(samples.size());
  // Dividing by 32768 maps -32768 to exactly -1, while 32767 ends just below 1.
  std::transform(samples.begin(), samples.end(), f.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return FromFloat(std::move(name), std::move(f), channels, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::FromRecipe(std::string name, Recipe recipe, int channels, int sampleRate) {
  return std::make_shared<AudioClip>(std::move(name), std::move(recipe), channels, sampleRate);
}

void AudioClip::Store(std::vector<float> samples, int channels, int sampleRate) const {
  if (channels <= 0 || sampleRate <= 0) {
    Log::Error("AudioClip {0}: bad format ({1} channels, {2} Hz)", _name, channels, sampleRate);
    _samples.clear();
    _state = AudioDataLoadState::Failed;
    return;
  }
  // A trailing partial frame cannot be played; drop it.
  samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
  _samples = std::move(samples);
  _channels = channels;
  _sampleRate = sampleRate;
  _state = AudioDataLoadState::Loaded;
}

// Double-checked locking: once the samples exist, calls cost one atomic read. The second check
// covers a thread that waited on the mutex while another ran the recipe.
void AudioClip::Prepare() const {
  if (!_pending.load(std::memory_order_acquire)) return;
  std::lock_guard lock(_prepareMutex);
  if (!_pending.load(std::memory_order_relaxed)) return;
  Store(_recipe(), _channels, _sampleRate);
  // Must come last: a thread that reads false with acquire is then sure to see the stored samples.
  // If the recipe throws, the flag stays set and the next call tries again.
  _pending.store(false, std::memory_order_release);
}

void AudioClip::SetData(std::vector<float> samples, int channels, int sampleRate) {
  // A device may be playing the old samples: it lets go of them before they change.
  ForgetEverywhere(_id);
  std::lock_guard lock(_prepareMutex);
  // Drops a recipe that has not run yet, so it cannot overwrite the new samples later.
  _pending.store(false, std::memory_order_release);
  Store(std::move(samples), channels, sampleRate);
}

void AudioClip::SetLoadState(AudioDataLoadState state) {
  // Runs first, since a recipe run later would go through Store and replace the state set here.
  Prepare();
  _state = state;
}

AudioDataLoadState AudioClip::LoadState() const {
  Prepare();
  return _state;
}

const std::vector<float>& AudioClip::Data() const {
  Prepare();
  return _samples;
}

int AudioClip::SampleFrames() const {
  Prepare();
  return static_cast<int>(_samples.size() / static_cast<size_t>(_channels));
}

float AudioClip::Length() const { return static_cast<float>(SampleFrames()) / static_cast<float>(_sampleRate); }

bool AudioClip::WriteWav(const std::string& path) const {
  Prepare();
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  auto dataBytes = static_cast<std::uint32_t>(_samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  PutLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, static_cast<std::uint32_t>(_channels), 2);
  PutLe(out, static_cast<std::uint32_t>(_sampleRate), 4);
  PutLe(out, static_cast<std::uint32_t>(_sampleRate * _channels * 2), 4);
  PutLe(out, static_cast<std::uint32_t>(_channels * 2), 2);
  PutLe(out, 16, 2);
  out.write("data", 4);
  PutLe(out, dataBytes, 4);
  for (float s : _samples) {
    // Clamping keeps loud samples from wrapping around: 1.5 is written as 32767 and -1 as -32767.
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    PutLe(out, static_cast<std::uint16_t>(v), 2);
  }
  return static_cast<bool>(out);
}

}  // namespace ow
