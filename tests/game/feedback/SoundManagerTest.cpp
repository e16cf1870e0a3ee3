/*
 * Checks how sound requests become plays. A SoundManagerLoader builds one SoundManager from a
 * template, the manager keeps a pool of AudioSource objects for each effect type, and
 * PlaySoundAtPosition either starts a source or drops the request. In most tests the null backend
 * records the plays, which are read back through Plays(). Tests change the settings before
 * OpenSceneWithLoader, since the pools are built from them there, and set the listening and
 * simulating flags before Restart, since these are read only when the systems are installed. The
 * last fixture covers an effect player with no manager at all.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/context/DataAssets.h"
#include "game/feedback/SoundEffectPlayer.h"
#include "game/feedback/SoundManager.h"
#include "game/feedback/SoundManagerLoader.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// Silent clips of a chosen length at 1 kHz.
std::shared_ptr<AudioClip> ClipOf(const std::string& name, float seconds) {
  // At 1000 samples a second in one channel, 0.1 s becomes 100 zero samples.
  return AudioClip::FromFloat(name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f), 1, 1000);
}

SoundEffect Effect(SoundEffectType type, std::vector<std::shared_ptr<AudioClip>> clips, int poolSize,
                   float volume = 1.0f) {
  SoundEffect e;
  e.effectType = type;
  e.audioClips = std::move(clips);
  e.poolSize = poolSize;
  e.volume = volume;
  return e;
}

// Stands for a sound device: plays reach it, so clips are worth making ahead.
class ListeningBackend final : public AudioBackend {
 public:
  const char* Name() const override { return "listening"; }
  bool Audible() const override { return true; }
  // Accepts the play but records nothing, so tests on this backend look at which clips were made
  // instead of at Plays().
  bool Play(const AudioClip&, float, double) override { return true; }
  void SetPaused(bool) override {}
  void StopAll() override {}
};

class SoundManagerTest : public test::EngineTest {
 protected:
  // Runs again on Restart, which is how a flag changed inside a test takes effect. Passing no
  // backend leaves the audio system with the recording null backend that Plays() expects.
  void InstallSystems(Engine& engine) override {
    engine.AddSystem<PreferencesStore>(DataDir());
    audio = &engine.AddSystem<AudioSystem>(listening ? std::make_unique<ListeningBackend>() : nullptr);
    audio->preloadUnheard = simulating;
  }
  void SetUp() override {
    EngineTest::SetUp();
    Time::SetFixedDeltaTime(0.02f);
    // The gap of 0.05 s is two and a half physics steps of 0.02 s, so it is still closed after two
    // steps and open after three.
    settings.delayMuteModifier = 0.05f;
    // Several tests lean on the odd entries: error has no clips, star_appear has a pool of 0, and
    // coin_found appears twice with different clips and pool sizes.
    settings.soundEffects = {
        Effect(SoundEffectType::button_click, {ClipOf("click", 0.01f)}, 2, 0.6f),
        Effect(SoundEffectType::pickaxe_hit, {ClipOf("hit0", 0.01f), ClipOf("hit1", 0.01f), ClipOf("hit2", 0.01f)}, 4),
        Effect(SoundEffectType::block_destroy, {ClipOf("thud", 1.0f)}, 2),
        Effect(SoundEffectType::error, {}, 1),
        Effect(SoundEffectType::star_appear, {ClipOf("star", 0.1f)}, 0),
        Effect(SoundEffectType::coin_found, {ClipOf("coin_old", 0.1f)}, 1),
        Effect(SoundEffectType::coin_found, {ClipOf("coin", 0.1f)}, 3),
    };
  }

  // Opens a scene holding a loader whose template builds a manager over `settings`.
  SoundManager* OpenSceneWithLoader(const std::string& name = "Level") {
    // The lambdas run later: the outer one when the scene loads, the template's when the loader
    // instantiates it. If a manager already exists, the new loader leaves it in place and the old
    // one is returned.
    SceneManager::Register(name, [this](Scene&) {
      auto* loader = GameObject::Create("Loader")->AddComponent<SoundManagerLoader>();
      loader->soundManagerTemplate =
          Template{"SoundManager", [this](GameObject& root) {
                     auto* m = root.AddComponent<SoundManager>();
                     // The manager gets a pointer to the fixture's settings, so they must live as
                     // long as it uses them.
                     m->settings = &settings;
                     m->effectSourceTemplate = Template{"Source", [](GameObject& g) { g.AddComponent<AudioSource>(); }};
                   }};
    });
    SceneManager::LoadScene(name);
    return SoundManager::Instance();
  }

  // The cast is valid only while listening is false, because the other backend is of a different
  // type. The returned reference is to the backend's own list, so it belongs to the current engine
  // and should not be kept across Restart.
  const std::vector<NullAudioBackend::PlayRecord>& Plays() {
    return static_cast<NullAudioBackend&>(audio->Backend()).Plays();
  }
  std::vector<std::string> PlayedClips() {
    std::vector<std::string> names;
    for (const auto& p : Plays()) names.push_back(p.clip);
    return names;
  }

  SoundManagerSettings settings;
  AudioSystem* audio = nullptr;
  bool listening = false;
  bool simulating = false;
};

// Clips from recipes that note which threads made them.
struct RecipeClips {
  // Recipes can run on the preloader's thread while the test reads the list, so both sides take
  // this lock.
  std::mutex mutex;
  std::vector<std::thread::id> makers;
  // Only wraps the recipe; the samples are made when the clip is first needed. The recipe keeps a
  // pointer to this object, so it must not run after the object is gone. Its 10 samples at 1000 Hz
  // last 0.01 s.
  std::shared_ptr<AudioClip> Make(const std::string& name) {
    return AudioClip::FromRecipe(
        name,
        [this] {
          std::lock_guard lock(mutex);
          makers.push_back(std::this_thread::get_id());
          return std::vector<float>(10, 0.1f);
        },
        1, 1000);
  }
  // Returns a copy made under the lock, so callers can walk it without holding the lock.
  std::vector<std::thread::id> Makers() {
    std::lock_guard lock(mutex);
    return makers;
  }
};

TEST_F(SoundManagerTest, WithoutADeviceAClipIsMadeOnlyWhenItFirstPlays) {
  RecipeClips recipes;
  settings.soundEffects = {Effect(SoundEffectType::button_click, {recipes.Make("a"), recipes.Make("b")}, 2),
                           Effect(SoundEffectType::error, {recipes.Make("c")}, 1)};
  SoundManager* m = OpenSceneWithLoader();
  // Gives any preloading a few frames in which to show itself before the list is checked.
  Step(3);
  EXPECT_TRUE(recipes.Makers().empty());
  m->PlaySoundAtPosition({}, SoundEffectType::button_click, false);
  // The rotating choice starts with the second clip, so "b" is made and "a" stays unmade.
  ASSERT_EQ(PlayedClips(), std::vector<std::string>{"b"});
  EXPECT_NEAR(Plays()[0].length, 0.01, 1e-6);
  EXPECT_EQ(recipes.Makers(), std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(SoundManagerTest, WithADeviceEveryPooledClipIsMadeOffTheGameThreadBeforeItPlays) {
  listening = true;
  // Reinstalls the systems with the flag now set; the audio system made in SetUp used the old
  // value.
  Restart();
  RecipeClips recipes;
  settings.soundEffects = {Effect(SoundEffectType::button_click, {recipes.Make("a"), recipes.Make("b")}, 2),
                           Effect(SoundEffectType::error, {recipes.Make("c")}, 1),
                           Effect(SoundEffectType::star_appear, {recipes.Make("unpooled")}, 0)};
  OpenSceneWithLoader();
  // Waits for the background work to end; without it the count below would depend on thread
  // timing.
  audio->Preloader().WaitIdle();
  std::vector<std::thread::id> makers = recipes.Makers();
  EXPECT_EQ(makers.size(), 3u);  // a type that can never play is left alone
  for (std::thread::id id : makers) EXPECT_NE(id, std::this_thread::get_id());
  EXPECT_FALSE(settings.soundEffects[2].audioClips[0]->IsPrepared());
}

TEST_F(SoundManagerTest, ASimulationMakesThePooledClipsOffTheGameThreadThoughNothingHearsThem) {
  simulating = true;
  Restart();
  RecipeClips recipes;
  settings.soundEffects = {Effect(SoundEffectType::button_click, {recipes.Make("a"), recipes.Make("b")}, 2),
                           Effect(SoundEffectType::star_appear, {recipes.Make("unpooled")}, 0)};
  SoundManager* m = OpenSceneWithLoader();
  audio->Preloader().WaitIdle();
  std::vector<std::thread::id> makers = recipes.Makers();
  EXPECT_EQ(makers.size(), 2u);
  for (std::thread::id id : makers) EXPECT_NE(id, std::this_thread::get_id());
  EXPECT_FALSE(settings.soundEffects[1].audioClips[0]->IsPrepared());
  // A play reads the clip made ahead: nothing is made again.
  m->PlaySoundAtPosition({}, SoundEffectType::button_click, false);
  // Unlike the test with a device, this one still has the null backend, so the play can be
  // counted.
  EXPECT_EQ(PlayedClips().size(), 1u);
  EXPECT_EQ(recipes.Makers().size(), 2u);
}

TEST_F(SoundManagerTest, LoaderBuildsOnePoolPerTypeAndLaterLoadersLeaveItAlone) {
  SoundManager* manager = OpenSceneWithLoader();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->Sounds(SoundEffectType::button_click).audioList.size(), 2u);
  EXPECT_EQ(manager->Sounds(SoundEffectType::pickaxe_hit).audioList.size(), 4u);
  EXPECT_TRUE(manager->Sounds(SoundEffectType::star_appear).audioList.empty());
  // A type without an entry gives a list with null settings, so callers can ask about it without a
  // prior check.
  EXPECT_EQ(manager->Sounds(SoundEffectType::screen_show).settings, nullptr);
  // Two entries of one type: the later one wins.
  EXPECT_EQ(manager->Sounds(SoundEffectType::coin_found).audioList.size(), 3u);
  EXPECT_EQ(manager->Sounds(SoundEffectType::coin_found).settings->audioClips[0]->Name(), "coin");
  for (const auto& source : manager->Sounds(SoundEffectType::pickaxe_hit).audioList) {
    EXPECT_EQ(source->GetTransform().Parent(), &manager->GetTransform());
    EXPECT_EQ(source->GetTransform().LocalPosition(), Vector3::Zero());
  }
  EXPECT_EQ(manager->GetTransform().Position(), Vector3::Zero());

  // Taken before the second scene loads, so an extra manager or source left behind by its loader
  // would change the count.
  size_t objects = GetEngine().PersistentScene().ObjectCount();
  // The Ref tests false once its source is destroyed, so it shows that the pool survived the scene
  // change and was not rebuilt.
  Ref<AudioSource> first = manager->Sounds(SoundEffectType::button_click).audioList[0];
  OpenSceneWithLoader("Next");
  Step();
  EXPECT_EQ(SoundManager::Instance(), manager);
  EXPECT_EQ(GetEngine().PersistentScene().ObjectCount(), objects);
  EXPECT_TRUE(first);
  EXPECT_EQ(manager->Sounds(SoundEffectType::button_click).audioList[0], first);
}

TEST_F(SoundManagerTest, RequestsOfOneTypeInOneFrameMakeOneSound) {
  SoundManager* m = OpenSceneWithLoader();
  // The first request starts the gap and the second falls inside it, so one play is left, at the
  // effect's own volume of 0.6 since the master volume is 1.
  m->PlaySoundAtPosition({1, 2, 3}, SoundEffectType::button_click, false);
  m->PlaySoundAtPosition({1, 2, 3}, SoundEffectType::button_click, false);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_FLOAT_EQ(Plays()[0].volume, 0.6f);
  EXPECT_EQ(m->Sounds(SoundEffectType::button_click).audioList[0]->GetTransform().Position(), Vector3(1, 2, 3));
  // Another type is not held back by this one's gap.
  m->PlaySoundAtPosition({}, SoundEffectType::pickaxe_hit, false);
  EXPECT_EQ(Plays().size(), 2u);
}

TEST_F(SoundManagerTest, SilenceGapCountsPhysicsStepsNotFrames) {
  SoundManager* m = OpenSceneWithLoader();
  m->PlaySoundAtPosition({}, SoundEffectType::button_click, false);
  // A stopped clock runs frames but no physics steps: the gap does not move.
  Time::SetTimeScale(0);
  // Thirty frames of 0.02 s come to 0.6 s, far more than the gap, yet it must stay closed.
  Step(30, 0.02f);
  EXPECT_FALSE(m->CanPlaySound(SoundEffectType::button_click));
  Time::SetTimeScale(1);
  Step(2, 0.02f);  // two steps: 0.04 of 0.05
  m->PlaySoundAtPosition({}, SoundEffectType::button_click, false);
  EXPECT_EQ(Plays().size(), 1u);
  // The third step brings the count to 0.06, past the 0.05 gap.
  Step(1, 0.02f);
  EXPECT_TRUE(m->CanPlaySound(SoundEffectType::button_click));
  m->PlaySoundAtPosition({}, SoundEffectType::button_click, false);
  EXPECT_EQ(Plays().size(), 2u);
}

TEST_F(SoundManagerTest, FullPoolDropsTheRequestInsteadOfQueueingOrStealing) {
  // With no gap, only the pool can refuse a request: two sources take the first two and the third
  // is dropped.
  settings.delayMuteModifier = 0;
  SoundManager* m = OpenSceneWithLoader();
  for (int i = 0; i < 3; ++i) m->PlaySoundAtPosition({}, SoundEffectType::block_destroy, false);
  EXPECT_EQ(Plays().size(), 2u);
  // 70 frames of 0.02 s make 1.4 s, longer than the 1 s clip, so both sources are free again.
  Step(70, 0.02f);  // the clips end; nothing queued plays by itself
  EXPECT_EQ(Plays().size(), 2u);
  m->PlaySoundAtPosition({}, SoundEffectType::block_destroy, false);
  EXPECT_EQ(Plays().size(), 3u);
}

TEST_F(SoundManagerTest, RotatingChoiceStartsWithTheSecondClipAndRandomCoversAll) {
  settings.delayMuteModifier = 0;
  SoundManager* m = OpenSceneWithLoader();
  // The pool has four sources, so all four plays fit in one frame. The index moves on before it is
  // used, giving 1, 2, 0, 1.
  for (int i = 0; i < 4; ++i) m->PlaySoundAtPosition({}, SoundEffectType::pickaxe_hit, false);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"hit1", "hit2", "hit0", "hit1"}));

  // A fixed seed makes the random choices repeat from run to run.
  Random::InitState(7);
  std::map<std::string, int> seen;
  for (int i = 0; i < 60; ++i) {
    // One frame outlasts the 0.01 s clip, so a source is free for every request and 4 + 60 plays
    // are recorded.
    Step(1, 0.02f);
    m->PlaySoundAtPosition({}, SoundEffectType::pickaxe_hit, true);
  }
  // Skips the four rotating plays, so only random choices are counted; an even spread would give
  // 20 of each clip.
  for (size_t i = 4; i < Plays().size(); ++i) ++seen[Plays()[i].clip];
  EXPECT_EQ(Plays().size(), 64u);
  EXPECT_EQ(seen.size(), 3u);
  for (const auto& [clip, n] : seen) EXPECT_GT(n, 5) << clip;
}

TEST_F(SoundManagerTest, StoredSoundSwitchIsOnOnlyWhenExactlyOne) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  // The case with nothing stored comes first, before any SetInt, so it does not depend on whether
  // Restart keeps stored values.
  const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(99));
    Restart();
    Time::SetFixedDeltaTime(0.02f);
    // Stored before the scene opens, because the manager reads the switch once and then keeps it.
    if (c.stored) PreferencesStore::Instance().SetInt("sound", *c.stored);
    SoundManager* m = OpenSceneWithLoader();
    EXPECT_EQ(m->IsSoundOn(), c.on);
    EXPECT_EQ(m->GetMasterVolume(), c.on ? 1.0f : 0.0f);
    // Off still plays, at volume 0, and still starts the gap.
    m->PlaySoundAtPosition({}, SoundEffectType::button_click, false);
    m->PlaySoundAtPosition({}, SoundEffectType::button_click, false);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_FLOAT_EQ(Plays()[0].volume, c.on ? 0.6f : 0.0f);
  }
}

TEST_F(SoundManagerTest, TurningSoundOffIsSeenAtOnceAndStoredUnflushed) {
  SoundManager* m = OpenSceneWithLoader();
  ASSERT_TRUE(m->IsSoundOn());
  m->TurnSoundOn(false);
  EXPECT_FALSE(m->IsSoundOn());
  // The default of -5 tells a stored 0 apart from a missing key.
  EXPECT_EQ(PreferencesStore::Instance().GetInt("sound", -5), 0);
  EXPECT_TRUE(PreferencesStore::Instance().HasPendingChanges());
  m->TurnSoundOn(true);
  EXPECT_TRUE(m->IsSoundOn());
  EXPECT_EQ(PreferencesStore::Instance().GetInt("sound", -5), 1);
}

TEST_F(SoundManagerTest, TemporarySwitchSilencesWithoutStoringAndIsOnAgainNextLaunch) {
  SoundManager* m = OpenSceneWithLoader();
  m->TurnSoundOnTemp(false);
  EXPECT_FALSE(m->IsSoundOn());
  m->PlaySoundAtPosition({}, SoundEffectType::button_click, false);
  EXPECT_EQ(Plays().at(0).volume, 0.0f);
  // With no key written, the next launch falls back to the default, which is on.
  EXPECT_FALSE(PreferencesStore::Instance().HasKey("sound"));
  Restart();
  EXPECT_FALSE(SoundManager::IsExists());
  EXPECT_TRUE(OpenSceneWithLoader()->IsSoundOn());
}

TEST_F(SoundManagerTest, RequestsThatCannotPlayAreDroppedQuietly) {
  auto streaming = ClipOf("late", 0.1f);
  streaming->SetLoadState(AudioDataLoadState::Loading);
  // Added before the scene opens so that the type has a source; only the clip's load state can
  // then stop the play.
  settings.soundEffects.push_back(Effect(SoundEffectType::dialog_show, {streaming}, 1));
  SoundManager* m = OpenSceneWithLoader();
  m->PlaySoundAtPosition({}, SoundEffectType::none, false);
  m->PlaySoundAtPosition({}, SoundEffectType::count, false);
  m->PlaySoundAtPosition({}, static_cast<SoundEffectType>(99), true);
  m->PlaySoundAtPosition({}, SoundEffectType::screen_show, false);  // no entry
  m->PlaySoundAtPosition({}, SoundEffectType::error, true);         // no clips
  m->PlaySoundAtPosition({}, SoundEffectType::star_appear, false);  // empty pool
  m->PlaySoundAtPosition({}, SoundEffectType::dialog_show, false);  // not loaded
  EXPECT_TRUE(Plays().empty());
  EXPECT_FALSE(m->CanPlaySound(SoundEffectType::none));
  // A clip still loading starts no silence.
  EXPECT_TRUE(m->CanPlaySound(SoundEffectType::dialog_show));
  EXPECT_TRUE(Logs().Errors().empty());
}

TEST_F(SoundManagerTest, EffectPlayerPlaysAfterItsDelayInGameTime) {
  OpenSceneWithLoader();
  GameObject* holder = GameObject::Create("Fx");
  // The holder stays inactive while it is set up, so the player's first activation sees the chosen
  // sound, delay and position.
  holder->SetActive(false);
  holder->GetTransform().SetPosition({4, 0, 0});
  auto* player = holder->AddComponent<SoundEffectPlayer>();
  player->soundType = SoundEffectType::block_destroy;
  player->delay = 0.5f;
  holder->SetActive(true);
  // 0.45 s is short of the 0.5 s delay; the next 0.1 s reaches 0.55 and passes it.
  StepSeconds(0.45f, 0.05f);
  EXPECT_TRUE(Plays().empty());
  StepSeconds(0.1f, 0.05f);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(SoundManager::Instance()->Sounds(SoundEffectType::block_destroy).audioList[0]->GetTransform().Position(),
            Vector3(4, 0, 0));

  Step(5, 0.02f);  // past the silence gap
  player->delay = 0;
  // Off and on again repeats the activation, this time with no delay. The first thud is still
  // sounding, so the second source takes this play.
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_EQ(Plays().size(), 2u);  // at once, in the same frame

  // Moves past the gap once more, so the refusal further down comes from the busy pool and not
  // from the gap.
  Step(5, 0.02f);
  player->playOnEnable = false;
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_EQ(Plays().size(), 2u);
  player->PlaySound();
  EXPECT_EQ(Plays().size(), 2u);  // both thud sources are still busy
  player->soundType = SoundEffectType::pickaxe_hit;
  player->PlaySound();
  EXPECT_EQ(Plays().size(), 3u);
}

TEST_F(SoundManagerTest, DefaultLoaderPlaysTheShippedSoundSet) {
  // No template is set here, so the loader uses its own default.
  SceneManager::Register("Game", [](Scene&) { GameObject::Create("Loader")->AddComponent<SoundManagerLoader>(); });
  SceneManager::LoadScene("Game");
  SoundManager* m = SoundManager::Instance();
  ASSERT_NE(m, nullptr);
  // Walks the whole enum range, so a type added without a settings entry or a source fails here
  // with its index.
  for (int i = 0; i < SOUND_EFFECT_TYPE_COUNT; ++i) {
    const SoundsList& list = m->Sounds(static_cast<SoundEffectType>(i));
    EXPECT_NE(list.settings, nullptr) << i;
    EXPECT_FALSE(list.audioList.empty()) << i;
  }
  m->PlaySoundAtPosition({}, SoundEffectType::button_click, false);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].clip, "click_soft");
  EXPECT_FLOAT_EQ(Plays()[0].volume, 0.6f);
  EXPECT_TRUE(Logs().Errors().empty());
}

class SoundWithoutManager : public test::EngineTest {};

TEST_F(SoundWithoutManager, EffectPlayerDoesNothing) {
  OpenEmptyScene();
  EXPECT_FALSE(SoundManager::IsExists());
  auto* player = GameObject::Create("Fx")->AddComponent<SoundEffectPlayer>();
  // With no manager the request must end quietly and must not create one.
  player->Play();
  Step();
  EXPECT_EQ(SoundManager::Instance(), nullptr);
}

}  // namespace
}  // namespace ow::game
