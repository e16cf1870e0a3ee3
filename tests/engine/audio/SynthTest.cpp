/*
 * Checks the synthesiser as plain functions over sample buffers, without an engine. Tones are
 * judged by measurable traits such as length, peak and number of sign changes, while envelope and
 * mixing results are compared with values worked out by hand. The last test carries a tone through
 * a clip into a WAV file on disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "tests/support/TempDir.h"

namespace ow {
namespace {

// Counts sign changes between neighbours within [from, to), with zero taken as positive: 1, 0, -1,
// 0 gives 2. The end must not pass the size of the buffer.
int ZeroCrossings(const Synth::Buffer& b, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i)
    if ((b[i - 1] < 0) != (b[i] < 0)) ++n;
  return n;
}

TEST(Synth, EveryWaveformHasItsLengthStaysInRangeAndEndsSilent) {
  const Waveform waves[] = {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise};
  for (Waveform w : waves) {
    for (float f : {0.0f, 880.0f}) {
      ToneParams params;
      params.waveform = w;
      params.frequency = f;
      params.duration = 0.25f;
      params.amplitude = 0.9f;
      params.envelope = {0.01f, 0.05f, 0.7f, 0.1f};
      Synth::Buffer b = Synth::Tone(params, 44100);
      SCOPED_TRACE(testing::Message() << static_cast<int>(w) << " at " << f);
      ASSERT_EQ(b.size(), 11025u);
      EXPECT_LE(Synth::Peak(b), 0.9f + 1e-6f);
      // A pitched wave at 0 Hz need not move, so loudness is demanded only of noise and of
      // frequencies above zero.
      if (w == Waveform::Noise || f > 0) {
        EXPECT_GT(Synth::Peak(b), 0.3f);
      }
      EXPECT_EQ(b.front(), 0.0f);
      EXPECT_EQ(b.back(), 0.0f);
    }
  }
}

TEST(Synth, EnvelopeRisesHoldsAndFallsToSilence) {
  Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
  struct Case {
    float t, level;
  };
  // At 0.15 s the decay is half done, midway between 1 and 0.5. The release starts at 0.8 s and
  // falls as a square: at 0.9 s half of it is left, so 0.5 * 0.5 * 0.5 = 0.125.
  const Case cases[] = {{0, 0},       {0.05f, 0.5f},  {0.1f, 1}, {0.15f, 0.75f}, {0.25f, 0.5f},
                        {0.8f, 0.5f}, {0.9f, 0.125f}, {1.0f, 0}, {1.5f, 0}};
  for (const Case& c : cases) EXPECT_NEAR(Synth::EnvelopeLevel(e, 1.0f, c.t), c.level, 1e-4f) << c.t;
  // Times that do not fit shrink together instead of overrunning the tone.
  EXPECT_NEAR(Synth::EnvelopeLevel(e, 0.2f, 0.05f), 1.0f, 1e-4f);
  // The 0.4 s of envelope is halved to fit 0.2 s, so the release runs from 0.1 to 0.2 s and is
  // half done here.
  EXPECT_NEAR(Synth::EnvelopeLevel(e, 0.2f, 0.15f), 0.125f, 1e-4f);
  EXPECT_EQ(Synth::EnvelopeLevel(e, 0.2f, 0.2f), 0.0f);
}

TEST(Synth, PitchSweepRaisesTheFrequency) {
  ToneParams params;
  params.frequency = 200;
  params.endFrequency = 800;
  params.duration = 1;
  params.envelope = {0, 0, 1, 0};
  Synth::Buffer b = Synth::Tone(params, 8000);
  int first = ZeroCrossings(b, 0, 1000), last = ZeroCrossings(b, 7000, 8000);
  // Pitch grows by a factor of 4 over the second, so in the middle of the first window, at 0.0625
  // s, it is about 218 Hz: some 54.5 crossings in 0.125 s. The last window is near 734 Hz, about
  // 183 crossings.
  EXPECT_NEAR(first, 2 * 0.125 * 200 * std::pow(4.0, 0.0625), 6);  // ~ 2 crossings per cycle
  EXPECT_GT(last, 3 * first);
}

TEST(Synth, LowPassTamesHighFrequenciesButKeepsLowOnes) {
  ToneParams high;
  high.waveform = Waveform::Square;
  high.frequency = 5000;
  high.duration = 0.2f;
  high.envelope = {0, 0, 1, 0.01f};
  ToneParams low = high;
  low.frequency = 100;
  Synth::Buffer h = Synth::Tone(high), l = Synth::Tone(low);
  Synth::LowPass(h, 400);
  Synth::LowPass(l, 400);
  EXPECT_LT(Synth::Peak(h), 0.1f * 0.5f);
  EXPECT_GT(Synth::Peak(l), 0.8f * 0.5f);
}

TEST(Synth, MixingJoiningAndFadingBuffers) {
  Synth::Buffer a(10, 0.25f), b(4, 0.5f);
  Synth::Buffer mixed = a;
  Synth::MixInto(mixed, b, 8.0f / 100.0f, 2.0f, 100);  // starts at sample 8, grows to 12
  ASSERT_EQ(mixed.size(), 12u);
  EXPECT_EQ(mixed[7], 0.25f);
  // 0.25 already there plus 0.5 at gain 2. Sample 11 lies past the old end and holds the added 1.0
  // alone.
  EXPECT_EQ(mixed[8], 1.25f);
  EXPECT_EQ(mixed[11], 1.0f);
  EXPECT_EQ(Synth::Concat(a, b).size(), 14u);
  Synth::Normalize(mixed, 0.8f);
  EXPECT_FLOAT_EQ(Synth::Peak(mixed), 0.8f);
  Synth::FadeOut(mixed, 0.05f, 100);
  EXPECT_EQ(mixed.back(), 0.0f);
  // The fade covers 5 samples, 7 to 11, so sample 6 shows just the normalising factor 0.8 / 1.25,
  // which makes it 0.16.
  EXPECT_FLOAT_EQ(mixed[6], 0.8f * 0.25f / 1.25f);
  Synth::Buffer silent(5, 0.0f);
  // A peak of zero gives no factor to scale by, so silence has to come back as silence.
  Synth::Normalize(silent, 1);
  EXPECT_EQ(Synth::Peak(silent), 0.0f);
}

TEST(Synth, NoiseRepeatsForTheSameSeed) {
  ToneParams params;
  params.waveform = Waveform::Noise;
  params.frequency = 0;
  params.seed = 42;
  EXPECT_EQ(Synth::Tone(params), Synth::Tone(params));
  ToneParams other = params;
  other.seed = 43;
  EXPECT_NE(Synth::Tone(params), Synth::Tone(other));
}

TEST(Synth, ClipsWriteAsPcmWav) {
  test::TempDir dir;
  auto clip = Synth::ToClip("tone", Synth::Tone({}, 8000), 8000);
  ASSERT_TRUE(clip->WriteWav(dir.File("tone.wav")));
  std::ifstream in(dir.File("tone.wav"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A 44-byte header, then two bytes for each of 1600 samples, which is 0.2 s at 8000 Hz.
  ASSERT_EQ(bytes.size(), 44u + 2u * 1600u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_FALSE(clip->WriteWav(dir.File("missing/tone.wav")));
}

}  // namespace
}  // namespace ow
