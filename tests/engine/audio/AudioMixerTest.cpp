/*
 * Checks how voices become output samples, first on a bare mixer, then through clips made lazily
 * or on another thread, and last through a real audio device. The mixer tests start clips as
 * voices, pull frames by hand and compare the numbers, so no device or clock is involved. A clip
 * has to stay alive while its voices sound, which is why each test keeps the shared pointer in a
 * local. The device test accepts two outcomes, since the machine may have no sound output.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipPreloader.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/Synth.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

// The default rate of 1000 Hz equals the output rate of the mixers here, so one clip frame gives
// exactly one output frame unless a test asks otherwise.
std::shared_ptr<AudioClip> Constant(float value, int frames, int channels = 1, int rate = 1000) {
  return AudioClip::FromFloat("c", std::vector<float>(static_cast<size_t>(frames * channels), value), channels, rate);
}

// The buffer starts at 99, far outside the range of a sample, so a frame that Mix left unwritten
// would fail the comparison instead of passing as silence.
std::vector<float> MixFrames(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames * mixer.Channels()), 99.0f);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(AudioMixer, VoicesSumAtTheirVolumesAndTheSumIsClamped) {
  AudioMixer mixer(1000, 2);
  auto a = Constant(0.5f, 4), b = Constant(0.4f, 2);
  // While both voices sound, the sum is 0.5 * 0.5 + 0.4 * 1 = 0.65; after two frames b has ended
  // and 0.25 is left.
  ASSERT_TRUE(mixer.Start(*a, 0.5f));
  ASSERT_TRUE(mixer.Start(*b, 1.0f));
  std::vector<float> out = MixFrames(mixer, 6);
  // Mono goes to both channels; each voice stops at its own end and the rest is silence.
  std::vector<float> expected = {0.65f, 0.65f, 0.65f, 0.65f, 0.25f, 0.25f, 0.25f, 0.25f, 0, 0, 0, 0};
  for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
  EXPECT_EQ(mixer.ActiveVoices(), 0);

  auto loud = Constant(0.9f, 2), negative = Constant(-0.9f, 2);
  // Two voices of 0.9 add up to 1.8, which has to come out as 1 exactly; the negative pair below
  // does the same at the other end.
  mixer.Start(*loud, 1);
  mixer.Start(*loud, 1);
  EXPECT_EQ(MixFrames(mixer, 1)[0], 1.0f);
  // Each loud voice still has one of its two frames left. Without this stop they would cancel the
  // negative voices, and the next frame would be 0 instead of -1.
  mixer.StopAll();
  mixer.Start(*negative, 1);
  mixer.Start(*negative, 1);
  EXPECT_EQ(MixFrames(mixer, 1)[1], -1.0f);
}

TEST(AudioMixer, ChannelsAndRatesAreConvertedToTheOutput) {
  // Samples are interleaved in both lists, so a stereo frame takes two entries.
  struct Case {
    int outChannels;
    int clipChannels;
    int clipRate;
    std::vector<float> clip;
    std::vector<float> expected;  // output frames until silence
  };
  // Stereo to mono takes the average, (0.2 + 0.6) / 2 = 0.4. At half the rate the fourth output
  // frame falls at clip position 1.5, past the last sample, so 0.6 is held before silence begins.
  const Case cases[] = {
      {2, 2, 1000, {0.2f, -0.2f, 0.4f, -0.4f}, {0.2f, -0.2f, 0.4f, -0.4f, 0, 0}},
      {1, 2, 1000, {0.2f, 0.6f}, {0.4f, 0}},
      // Half the rate: twice the frames, interpolated halfway between.
      {1, 1, 500, {0.2f, 0.6f}, {0.2f, 0.4f, 0.6f, 0.6f, 0}},
      // Double the rate: every other frame.
      {1, 1, 2000, {0.1f, 0.2f, 0.3f, 0.4f}, {0.1f, 0.3f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outChannels << " out, " << c.clipChannels << " in at " << c.clipRate);
    AudioMixer mixer(1000, c.outChannels);
    auto clip = AudioClip::FromFloat("c", c.clip, c.clipChannels, c.clipRate);
    ASSERT_TRUE(mixer.Start(*clip, 1));
    // The expected list holds samples while Mix counts frames, so the size is divided by the
    // channels: 6 entries in stereo are 3 frames.
    std::vector<float> out = MixFrames(mixer, static_cast<int>(c.expected.size()) / c.outChannels);
    ASSERT_EQ(out.size(), c.expected.size());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-6f) << i;
  }
}

TEST(AudioMixer, FixedVoicesPauseStopAndForget) {
  AudioMixer mixer(1000, 1);
  // The two levels differ so that the mixed sum tells which clip's voices are left. At 100 frames
  // each, no voice runs out during the few frames mixed here.
  auto clip = Constant(0.01f, 100), other = Constant(0.02f, 100), empty = Constant(0, 0);
  // A clip without frames is refused, so it takes up no voice.
  EXPECT_FALSE(mixer.Start(*empty, 1));
  // Even slots play other and odd ones play clip, filling the mixer with half of each; the counts
  // below rely on VOICES being even.
  for (int i = 0; i < AudioMixer::VOICES; ++i) ASSERT_TRUE(mixer.Start(i % 2 ? *clip : *other, 1));
  EXPECT_FALSE(mixer.Start(*clip, 1));  // never steals a playing voice

  mixer.SetPaused(true);
  EXPECT_EQ(MixFrames(mixer, 10)[0], 0.0f);
  EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::VOICES);  // held, not run out
  mixer.SetPaused(false);

  mixer.Forget(clip->Id());
  EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::VOICES / 2);
  // Just the 0.02 voices remain. The sum is exact only while it stays within the clamp at 1, which
  // holds for up to 100 voices.
  EXPECT_NEAR(MixFrames(mixer, 1)[0], 0.02f * AudioMixer::VOICES / 2, 1e-5f);

  // A stop ends what was started before it, not what comes after it.
  mixer.StopAll();
  ASSERT_TRUE(mixer.Start(*clip, 1));
  EXPECT_NEAR(MixFrames(mixer, 1)[0], 0.01f, 1e-6f);
  EXPECT_EQ(mixer.ActiveVoices(), 1);
}

TEST(AudioClipRecipe, SamplesAreMadeOnceOnFirstNeedEvenFromTwoThreads) {
  // Atomic because the recipe may run on either of the two threads.
  std::atomic<int> runs{0};
  auto clip = AudioClip::FromRecipe(
      "slow",
      [&runs] {
        ++runs;
        // The pause keeps the first run going long enough for the other thread to ask for the
        // samples in the meantime.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::vector<float>(50, 0.25f);
      },
      1, 1000);
  EXPECT_FALSE(clip->IsPrepared());
  EXPECT_EQ(clip->Name(), "slow");
  // Creating the clip and asking for its name or whether it is prepared must not run the recipe.
  EXPECT_EQ(runs, 0);

  std::thread other([&] { clip->Prepare(); });
  // Whichever thread comes second waits for the first and finds the samples made.
  EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
  EXPECT_FLOAT_EQ(clip->Length(), 0.05f);
  other.join();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(clip->IsPrepared());

  auto bad = AudioClip::FromRecipe(
      "bad", [] { return std::vector<float>(4, 0.0f); }, 0, 1000);
  // The capture begins after the clip is made, so the message has to come from the LoadState call,
  // which is what first needs the samples.
  test::LogCapture logs;
  EXPECT_EQ(bad->LoadState(), AudioDataLoadState::Failed);
  EXPECT_TRUE(logs.Contains("AudioClip bad: bad format (0 channels, 1000 Hz)"));
}

TEST(ClipPreloader, MakesEveryClipOffTheCallingThread) {
  std::thread::id caller = std::this_thread::get_id();
  // Counted inside the recipes and checked at the end, because a recipe's own thread is known only
  // while it runs.
  std::atomic<int> onCaller{0};
  std::vector<std::shared_ptr<AudioClip>> clips;
  clips.reserve(4);
  for (int i = 0; i < 4; ++i)
    clips.push_back(AudioClip::FromRecipe(
        "c",
        [&] {
          if (std::this_thread::get_id() == caller) ++onCaller;
          return std::vector<float>(10, 0.1f);
        },
        1, 1000));
  // Declared after the clips and the counter, so it is destroyed before the things the recipes
  // refer to.
  ClipPreloader preloader;
  preloader.Add({});
  EXPECT_FALSE(preloader.Started());  // nothing to make, no thread
  preloader.Add(clips);
  // A clip that was already added and a null entry must both be accepted.
  preloader.Add({clips[0], nullptr});
  // The checks below need every recipe to have finished, and without this wait they would race
  // with the worker.
  preloader.WaitIdle();
  for (const auto& clip : clips) EXPECT_TRUE(clip->IsPrepared());
  EXPECT_EQ(onCaller, 0);
}

class SdlAudioBackendTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { audio = &engine.AddSystem<AudioSystem>(SdlAudioBackend::Open()); }
  AudioSystem* audio = nullptr;
};

// On any machine: a device, or one information line and silence; never an error, and
// a clip may go while it still sounds.
TEST_F(SdlAudioBackendTest, OpensADeviceOrFallsBackToSilenceAndPlays) {
  EXPECT_LE(Logs().Lines().size(), 1u);
  EXPECT_TRUE(Logs().Errors().empty());
  ToneParams tone;
  // Two seconds is long enough that the voice is still sounding when it is counted and when its
  // clip goes away.
  tone.duration = 2;
  auto clip = Synth::ToClip("beep", Synth::Tone(tone));
  EXPECT_TRUE(audio->Play(*clip, 0.2f));
  // The type of the backend tells which outcome this machine gave, and each branch checks the
  // promises of that one.
  if (auto* device = dynamic_cast<SdlAudioBackend*>(&audio->Backend())) {
    EXPECT_TRUE(audio->Backend().Audible());
    EXPECT_EQ(device->ActiveVoices(), 1);
    // This drops the test's reference to the clip. The voice has to end right then rather than at
    // the end of its two seconds, since its samples go with the clip.
    clip.reset();
    EXPECT_EQ(device->ActiveVoices(), 0);
  } else {
    ASSERT_EQ(Logs().Lines().size(), 1u);
    EXPECT_NE(Logs().Lines()[0].text.find("playing silently"), std::string::npos);
  }
  audio->OnQuit();
}

}  // namespace
}  // namespace ow
