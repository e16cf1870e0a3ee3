#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ow {

class AudioClip;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level in 0..1. When the three
// times do not fit in a tone they shrink together, keeping their proportions.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.1f;
};

// One synthesised note. The frequency glides exponentially from `frequency` to
// `endFrequency` (0: no glide). Noise ignores the waveform shape: with a frequency it is
// held for one period at a time (a grainy, pitched noise), with 0 it is white.
struct ToneParams {
  Waveform waveform = Waveform::Sine;
  float frequency = 440.0f;
  float endFrequency = 0.0f;
  float duration = 0.2f;
  float amplitude = 0.5f;
  Envelope envelope;
  float dutyCycle = 0.5f;  // square only
  std::uint32_t seed = 1;  // noise only; the same seed gives the same noise
};

// Makes sounds in code as mono float buffers: oscillators shaped by an envelope, mixed,
// joined, filtered and scaled. Every tone ends at exact silence, so clips never click
// when they stop. Nothing here uses the game's random generator.
class Synth {
 public:
  using Buffer = std::vector<float>;
  static constexpr int SAMPLE_RATE = 44100;

  static Buffer Tone(const ToneParams& params, int sampleRate = SAMPLE_RATE);
  static Buffer Silence(float seconds, int sampleRate = SAMPLE_RATE);
  // Adds `source` × gain into `target` starting `offsetSeconds` in, growing it as needed.
  static void MixInto(Buffer& target, const Buffer& source, float offsetSeconds, float gain = 1.0f,
                      int sampleRate = SAMPLE_RATE);
  static Buffer Concat(const Buffer& first, const Buffer& second);
  // A two-pole low-pass (two one-pole stages) at `cutoffHz`.
  static void LowPass(Buffer& buffer, float cutoffHz, int sampleRate = SAMPLE_RATE);
  static void Gain(Buffer& buffer, float gain);
  // Scales so the loudest sample is `peak` (a silent buffer stays silent).
  static void Normalize(Buffer& buffer, float peak);
  static float Peak(const Buffer& buffer);
  // Fades the last `seconds` down to exact silence at the final sample.
  static void FadeOut(Buffer& buffer, float seconds, int sampleRate = SAMPLE_RATE);
  // The envelope's level at `t` seconds into a tone of `duration` seconds.
  static float EnvelopeLevel(const Envelope& envelope, float duration, float t);
  static std::shared_ptr<AudioClip> ToClip(std::string name, Buffer buffer, int sampleRate = SAMPLE_RATE);
};

}  // namespace ow
