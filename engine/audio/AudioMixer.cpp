/*
 * Mixes clips by reading their samples in place through a raw pointer, without a copy. Start fills
 * a free voice and publishes it, Mix clears the buffer, lets MixVoice add each live voice, then
 * clamps the sum, and a voice that runs out becomes free again. The state field decides which
 * thread may touch the rest of a voice, so it has to be read before and written after the other
 * fields.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace ow {

AudioMixer::AudioMixer(int sampleRate, int channels)
    : _sampleRate(std::max(sampleRate, 1)), _channels(std::clamp(channels, 1, 2)) {}

bool AudioMixer::Start(const AudioClip& clip, float volume) {
  // Asking a recipe clip for its load state makes its samples on this thread, so Data() below is
  // filled.
  if (clip.LoadState() != AudioDataLoadState::Loaded || clip.SampleFrames() <= 0) return false;
  for (Voice& voice : _voices) {
    if (voice.state.load(std::memory_order_acquire) != FREE) continue;
    voice.samples = clip.Data().data();
    voice.clipId = clip.Id();
    voice.generation = _generation.load(std::memory_order_acquire);
    voice.frames = clip.SampleFrames();
    voice.channels = clip.Channels();
    voice.position = 0;
    // Source frames advanced per output frame: a 22050 Hz clip on a 44100 Hz output steps 0.5, so
    // each source frame spans two output frames.
    voice.step = static_cast<double>(clip.Frequency()) / _sampleRate;
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    // Has to stay the last write: the release store makes the fields above visible to the device
    // thread once it reads QUEUED.
    voice.state.store(QUEUED, std::memory_order_release);
    return true;
  }
  return false;
}

void AudioMixer::Forget(std::uint64_t clipId) {
  for (Voice& voice : _voices)
    if (voice.state.load(std::memory_order_acquire) != FREE && voice.clipId == clipId)
      voice.state.store(FREE, std::memory_order_release);
}

int AudioMixer::ActiveVoices() const {
  return static_cast<int>(std::count_if(
      _voices.begin(), _voices.end(), [](const Voice& v) { return v.state.load(std::memory_order_acquire) != FREE; }));
}

bool AudioMixer::MixVoice(Voice& voice, float* out, int frames) const {
  const int clipChannels = std::clamp(voice.channels, 1, 2);
  const int last = voice.frames - 1;
  double position = voice.position;
  for (int i = 0; i < frames; ++i) {
    auto index = static_cast<int>(position);
    // The clip ended inside this buffer; the remaining frames keep what the other voices added.
    if (index > last) {
      voice.position = position;
      return false;
    }
    // Linear interpolation between neighbouring frames keeps resampled clips smooth.
    auto frac = static_cast<float>(position - index);
    // The last frame blends with itself, so nothing is read past the end of the samples.
    int next = std::min(index + 1, last);
    float left = 0, right = 0;
    const float* a = voice.samples + static_cast<std::ptrdiff_t>(index) * clipChannels;
    const float* b = voice.samples + static_cast<std::ptrdiff_t>(next) * clipChannels;
    left = a[0] + (b[0] - a[0]) * frac;
    right = clipChannels == 2 ? a[1] + (b[1] - a[1]) * frac : left;
    float* frame = out + static_cast<std::ptrdiff_t>(i) * _channels;
    if (_channels == 2) {
      frame[0] += left * voice.volume;
      frame[1] += right * voice.volume;
    } else {
      // A mono clip has left equal to right, so averaging keeps its full level.
      frame[0] += 0.5f * (left + right) * voice.volume;
    }
    position += voice.step;
  }
  voice.position = position;
  // Reports the end as soon as it is reached: 4 source frames at step 1 leave position 4 after 4
  // output frames, past last = 3, and the voice is freed in this mix.
  return static_cast<int>(position) <= last;
}

void AudioMixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  // Voices only add to the buffer, so it must start at zero; this also provides the silence for
  // the paused return.
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * _channels, 0.0f);
  if (_paused.load(std::memory_order_acquire)) return;
  std::uint32_t generation = _generation.load(std::memory_order_acquire);
  for (Voice& voice : _voices) {
    int state = voice.state.load(std::memory_order_acquire);
    if (state == FREE) continue;
    // Unsigned difference: a stop counts even after the counter wraps.
    if (generation - voice.generation != 0) {
      voice.state.store(FREE, std::memory_order_release);
      continue;
    }
    // Start only distinguishes FREE from the rest, and no other data is published here, so relaxed
    // order is enough.
    if (state == QUEUED) voice.state.store(PLAYING, std::memory_order_relaxed);
    if (!MixVoice(voice, out, frames)) voice.state.store(FREE, std::memory_order_release);
  }
  for (std::ptrdiff_t i = 0, n = static_cast<std::ptrdiff_t>(frames) * _channels; i < n; ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace ow
