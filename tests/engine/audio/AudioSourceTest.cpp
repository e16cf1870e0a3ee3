/*
 * Follows a sound from an AudioSource through the AudioSystem to a backend that records plays
 * instead of sounding them. Tests read the recorded clip, volume and length, then step the engine
 * to move the audio clock and see when the source stops being busy. The same calls are also made
 * with unusable clips and with no audio system installed, where they have to do nothing. One
 * further test covers the conversion of 16-bit samples by itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Systems.h"
#include "tests/support/EngineTest.h"

namespace ow {
namespace {

// A clip of exactly `seconds` of silence at 1 kHz, so lengths are easy to reason about.
std::shared_ptr<AudioClip> ClipOf(const char* name, float seconds) {
  return AudioClip::FromFloat(name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f), 1, 1000);
}

class AudioSourceTest : public test::EngineTest {
 protected:
  // Adding the system without a backend gives it the silent one, which Null() depends on.
  void InstallSystems(Engine& engine) override { audio = &engine.AddSystem<AudioSystem>(); }
  // The order matters: the engine comes first, then a scene, and then the object that is created
  // in that scene.
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    source = GameObject::Create("Source")->AddComponent<AudioSource>();
  }
  // The cast is unchecked, so it holds only as long as InstallSystems leaves the default backend
  // in place.
  NullAudioBackend& Null() { return static_cast<NullAudioBackend&>(audio->Backend()); }

  AudioSystem* audio = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotIsRecordedAndPlaysForTheClipLength) {
  auto clip = ClipOf("pop", 0.1f);
  source->volume = 0.5f;
  // The recorded volume is the product of the source's volume and the one given here, 0.5 * 0.8 =
  // 0.4.
  source->PlayOneShot(clip, 0.8f);
  ASSERT_EQ(Null().Plays().size(), 1u);
  EXPECT_EQ(Null().Plays()[0].clip, "pop");
  EXPECT_FLOAT_EQ(Null().Plays()[0].volume, 0.4f);
  EXPECT_NEAR(Null().Plays()[0].length, 0.1, 1e-6);

  Step(5, 0.019f);  // 0.095 s: still sounding
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(Null().ActiveCount(audio->Clock()), 1);
  // This brings the clock to 0.105 s, just past the clip's 0.1 s.
  Step(1, 0.01f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Null().ActiveCount(audio->Clock()), 0);
}

TEST_F(AudioSourceTest, OverlappingOneShotsKeepTheSourceBusyUntilTheLongestEnds) {
  source->PlayOneShot(ClipOf("long", 0.3f));
  Step(5, 0.02f);
  // The short clip starts at 0.1 s and ends at 0.15 s, while the long one lasts until 0.3 s. The
  // check at 0.2 s fails if the newer clip's end simply replaces the older one's.
  source->PlayOneShot(ClipOf("short", 0.05f));
  Step(5, 0.02f);  // the short one is over, the long one is not
  EXPECT_TRUE(source->IsPlaying());
  Step(11, 0.02f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MutedSourceStillPlaysAtVolumeZero) {
  // Muting changes the volume and not the timing, so the play is still recorded and the source is
  // busy for the clip's length.
  source->mute = true;
  source->PlayOneShot(ClipOf("tick", 0.1f));
  ASSERT_EQ(Null().Plays().size(), 1u);
  EXPECT_EQ(Null().Plays()[0].volume, 0.0f);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MissingUnloadedOrBadClipsPlayNothing) {
  auto loading = std::make_shared<AudioClip>("streamed");
  loading->SetData(std::vector<float>(100, 0.0f), 1, 1000);
  // Set after the samples are in, so the clip has data and is turned away for its state alone.
  loading->SetLoadState(AudioDataLoadState::Loading);
  auto bad = AudioClip::FromFloat("bad", {0.1f}, 0, 44100);
  EXPECT_EQ(bad->LoadState(), AudioDataLoadState::Failed);
  EXPECT_TRUE(Logs().Contains("AudioClip bad: bad format (0 channels, 44100 Hz)"));

  source->PlayOneShot(nullptr);
  // A clip with a name but no samples.
  source->PlayOneShot(std::make_shared<AudioClip>("empty"));
  source->PlayOneShot(loading);
  source->PlayOneShot(bad);
  EXPECT_TRUE(Null().Plays().empty());
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsTheAudioClockAndListenerVolumeScales) {
  AudioListener::SetVolume(0.5f);
  source->PlayOneShot(ClipOf("chime", 0.1f));
  EXPECT_FLOAT_EQ(Null().Plays()[0].volume, 0.5f);
  AudioListener::SetPause(true);
  // Seven frames are enough to end the clip below, so twenty would have outlasted it had the clock
  // kept running during the pause.
  Step(20);
  EXPECT_TRUE(Null().Paused());
  EXPECT_TRUE(source->IsPlaying());
  AudioListener::SetPause(false);
  Step(7);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(Null().Paused());
}

TEST_F(AudioSourceTest, TemplateSettingsCopyOntoANewSource) {
  source->clip = ClipOf("base", 0.2f);
  source->volume = 0.3f;
  source->spatialBlend = 1;
  auto* copy = GameObject::Create("Copy")->AddComponent<AudioSource>();
  copy->CopySettingsFrom(*source);
  // Compares pointers: both sources share one clip, and the samples are not duplicated.
  EXPECT_EQ(copy->clip, source->clip);
  EXPECT_EQ(copy->volume, 0.3f);
  EXPECT_EQ(copy->spatialBlend, 1.0f);
  copy->Play();
  EXPECT_EQ(Null().Plays().at(0).clip, "base");
}

TEST(AudioClipData, Int16SamplesBecomeFloatsAndPartialFramesAreDropped) {
  // Five values in two channels make two whole frames, and the trailing 5 is dropped. Dividing by
  // 32768 gives exactly -1 for -32768 and 0.5 for 16384, but slightly under 1 for 32767, hence the
  // tolerance on the first sample.
  auto clip = AudioClip::FromInt16("pcm", {32767, -32768, 0, 16384, 5}, 2, 8000);
  ASSERT_EQ(clip->LoadState(), AudioDataLoadState::Loaded);
  EXPECT_EQ(clip->SampleFrames(), 2);
  EXPECT_NEAR(clip->Data()[0], 1.0f, 1e-4f);
  EXPECT_EQ(clip->Data()[1], -1.0f);
  EXPECT_EQ(clip->Data()[3], 0.5f);
  EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 8000.0f);
}

// Leaves InstallSystems as the base fixture has it, so the engine runs without an AudioSystem.
class AudioWithoutSystem : public test::EngineTest {};

TEST_F(AudioWithoutSystem, SourcesStaySilentAndIdle) {
  ASSERT_EQ(FindSystem<AudioSystem>(), nullptr);
  OpenEmptyScene();
  auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
  source->PlayOneShot(ClipOf("pop", 0.1f));
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace ow
