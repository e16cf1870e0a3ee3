#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace ow {
namespace {
std::atomic<std::uint64_t> g_nextId{1};

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

AudioClip::AudioClip(std::string name) : _name(std::move(name)), _id(g_nextId++) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : AudioClip(std::move(name)) {
  SetData(std::move(samples), channels, sampleRate);
}

AudioClip::~AudioClip() {
  if (AudioSystem* system = AudioSystem::Current()) system->Backend().ForgetClip(_id);
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, std::vector<float> samples, int channels,
                                                int sampleRate) {
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                                int channels, int sampleRate) {
  std::vector<float> f(samples.size());
  std::transform(samples.begin(), samples.end(), f.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return FromFloat(std::move(name), std::move(f), channels, sampleRate);
}

void AudioClip::SetData(std::vector<float> samples, int channels, int sampleRate) {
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
  if (AudioSystem* system = AudioSystem::Current()) system->Backend().ForgetClip(_id);
}

int AudioClip::SampleFrames() const { return static_cast<int>(_samples.size() / static_cast<size_t>(_channels)); }

float AudioClip::Length() const { return static_cast<float>(SampleFrames()) / static_cast<float>(_sampleRate); }

bool AudioClip::WriteWav(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  auto dataBytes = static_cast<std::uint32_t>(_samples.size() * 2);
  out.write("RIFF", 4);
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
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    PutLe(out, static_cast<std::uint16_t>(v), 2);
  }
  return static_cast<bool>(out);
}

}  // namespace ow
