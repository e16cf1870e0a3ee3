/*
 * Builds sounds as mono float buffers: tones come from a waveform, an optional pitch sweep and an
 * envelope, and can then be mixed, joined, filtered, scaled and faded before being wrapped in a
 * clip. No state is kept between calls, so equal inputs give equal samples. Mixing does not clamp,
 * so a sum may pass 1 until Normalize or Gain scales it.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace ow {
namespace {

constexpr double TWO_PI = 6.283185307179586;

// The state must not be zero, since shifts and xors would keep it there for good.
struct Xorshift {
  std::uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

// Rounds to the nearest sample: 0.5 s at 44100 is 22050. Zero or negative times give 0.
size_t Samples(float seconds, int sampleRate) {
  return seconds > 0 ? static_cast<size_t>(std::lround(static_cast<double>(seconds) * sampleRate)) : 0;
}

// An envelope's times fitted to one tone, worked out once for all its samples.
class EnvelopeCurve {
 public:
  EnvelopeCurve(const Envelope& e, float duration) : _duration(duration) {
    _a = std::max(e.attack, 0.0f);
    _d = std::max(e.decay, 0.0f);
    _r = std::max(e.release, 0.0f);
    float total = _a + _d + _r;
    // Times too long for the tone shrink in proportion: 0.1, 0.1 and 0.2 in a 0.2 s tone become
    // 0.05, 0.05 and 0.1.
    if (total > duration) {
      float k = duration / total;
      _a *= k;
      _d *= k;
      _r *= k;
    }
    _sustain = std::clamp(e.sustain, 0.0f, 1.0f);
    _releaseStart = duration - _r;
    // Read from the curve itself, so the release starts at the level already reached, without a
    // jump.
    _releaseLevel = Ads(_releaseStart);
  }

  float At(float t) const {
    if (_duration <= 0 || t < 0) return 0.0f;
    if (t >= _duration) return 0.0f;
    if (_r <= 0 || t < _releaseStart) return Ads(t);
    // A squared fall sounds like a natural decay and still lands exactly on zero.
    float k = 1.0f - (t - _releaseStart) / _r;
    return _releaseLevel * k * k;
  }

 private:
  float Ads(float x) const {
    if (x < _a) return _a > 0 ? x / _a : 1.0f;
    if (x < _a + _d) return _d > 0 ? 1.0f + (_sustain - 1.0f) * (x - _a) / _d : _sustain;
    return _sustain;
  }

  float _duration;
  float _a = 0, _d = 0, _r = 0, _sustain = 0, _releaseStart = 0, _releaseLevel = 0;
};

}  // namespace

float Synth::EnvelopeLevel(const Envelope& e, float duration, float t) { return EnvelopeCurve(e, duration).At(t); }

Synth::Buffer Synth::Tone(const ToneParams& params, int sampleRate) {
  size_t n = Samples(params.duration, sampleRate);
  Buffer out(n, 0.0f);
  // A single sample would make the duration 0, which the sweep step divides by.
  if (n < 2) return Buffer(n, 0.0f);
  // The last sample sits exactly at the end of the envelope, so it is silent.
  float duration = static_cast<float>(n - 1) / static_cast<float>(sampleRate);
  double f0 = std::max(params.frequency, 0.0f);
  double f1 = params.endFrequency > 0 ? params.endFrequency : f0;
  // A sweep glides exponentially from f0 to f1 over the tone: the frequency is multiplied
  // by the same step at every sample. A steady tone keeps f0.
  const bool sweep = f0 > 0 && f1 > 0 && f1 != f0;
  // The divisor is n - 1, the steps from first to last sample. From 200 to 800 over 1000 steps, f
  // passes 400 at step 500.
  const double sweepStep = sweep ? std::exp(std::log(f1 / f0) / (static_cast<double>(duration) * sampleRate)) : 1.0;
  double f = f0;
  const EnvelopeCurve envelope(params.envelope, duration);
  double phase = 0;
  Xorshift rng{params.seed == 0 ? 0x9e3779b9U : params.seed};
  float held = rng.Next();
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    float p = static_cast<float>(phase);
    float v = 0;
    switch (params.waveform) {
      case Waveform::Sine:
        v = std::sin(static_cast<float>(TWO_PI * phase));
        break;
      case Waveform::Square:
        v = p < std::clamp(params.dutyCycle, 0.01f, 0.99f) ? 1.0f : -1.0f;
        break;
      case Waveform::Triangle:
        // Starts at 1, falls to -1 at half the cycle and climbs back.
        v = 4.0f * std::fabs(p - 0.5f) - 1.0f;
        break;
      case Waveform::Saw:
        v = 2.0f * p - 1.0f;
        break;
      case Waveform::Noise:
        // With a frequency, one random value is held for a whole cycle: 441 at rate 44100 holds
        // each for about 100 samples. At 0 each sample gets a new one.
        v = f > 0 ? held : rng.Next();
        break;
    }
    out[i] = v * params.amplitude * envelope.At(t);
    phase += f / sampleRate;
    if (sweep) f *= sweepStep;
    if (phase >= 1.0) {
      // Taking off the floor, not just 1, keeps phase below 1 even when f is above the sample
      // rate.
      phase -= std::floor(phase);
      if (params.waveform == Waveform::Noise) held = rng.Next();
    }
  }
  return out;
}

Synth::Buffer Synth::Silence(float seconds, int sampleRate) { return Buffer(Samples(seconds, sampleRate), 0.0f); }

void Synth::MixInto(Buffer& target, const Buffer& source, float offsetSeconds, float gain, int sampleRate) {
  size_t offset = Samples(offsetSeconds, sampleRate);
  // The target grows with silence to fit the source's end and never shrinks; a negative offset
  // counts as 0.
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

Synth::Buffer Synth::Concat(const Buffer& first, const Buffer& second) {
  Buffer out(first);
  out.insert(out.end(), second.begin(), second.end());
  return out;
}

void Synth::LowPass(Buffer& buffer, float cutoffHz, int sampleRate) {
  if (cutoffHz <= 0 || buffer.empty()) return;
  // For a positive cutoff alpha stays between 0 and 1, so the filter cannot overshoot. Two equal
  // stages run in series, the second steepening the cut.
  float alpha = 1.0f - std::exp(-static_cast<float>(TWO_PI) * cutoffHz / static_cast<float>(sampleRate));
  float s1 = 0, s2 = 0;
  for (float& x : buffer) {
    s1 += alpha * (x - s1);
    s2 += alpha * (s1 - s2);
    x = s2;
  }
}

void Synth::Gain(Buffer& buffer, float gain) {
  for (float& x : buffer) x *= gain;
}

float Synth::Peak(const Buffer& buffer) {
  float peak = 0;
  for (float x : buffer) peak = std::max(peak, std::fabs(x));
  return peak;
}

void Synth::Normalize(Buffer& buffer, float peak) {
  float p = Peak(buffer);
  // A silent buffer has no peak to divide by and stays as it is.
  if (p > 0) Gain(buffer, peak / p);
}

void Synth::FadeOut(Buffer& buffer, float seconds, int sampleRate) {
  // At least one sample fades, so even a fade of 0 seconds ends the buffer on zero.
  size_t n = std::min(std::max(Samples(seconds, sampleRate), size_t{1}), buffer.size());
  if (n == 0) return;
  size_t start = buffer.size() - n;
  for (size_t i = 0; i < n; ++i) {
    // Five samples get 1, 0.75, 0.5, 0.25 and 0; a lone one gets 0, avoiding a division by zero.
    float k = n > 1 ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    buffer[start + i] *= k;
  }
}

std::shared_ptr<AudioClip> Synth::ToClip(std::string name, Buffer buffer, int sampleRate) {
  return AudioClip::FromFloat(std::move(name), std::move(buffer), 1, sampleRate);
}

}  // namespace ow
