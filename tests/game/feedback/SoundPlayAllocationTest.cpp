#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/feedback/SoundManager.h"
#include "game/feedback/SoundManagerLoader.h"
#include "tests/support/EngineTest.h"

// Counts allocations made by the test's own thread (the sound device's thread is not
// the game's business here).
namespace {
thread_local long t_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++t_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The nothrow form too (std::stable_sort's buffer uses it): otherwise the sanitizer's
// own nothrow new would hand memory to the free() below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++t_allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace ow::game {
namespace {

class SoundPlayAllocationTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<AudioSystem>(SdlAudioBackend::Open()); }
};

// Whatever the machine gives (a device, SDL's dummy driver or silence), a play on a
// ready clip allocates nothing.
TEST_F(SoundPlayAllocationTest, PlayingAReadyClipAllocatesNothing) {
  SoundManagerSettings settings;
  for (auto type : {SoundEffectType::button_click, SoundEffectType::pickaxe_hit}) {
    SoundEffect effect;
    effect.effectType = type;
    effect.poolSize = 3;
    for (int i = 0; i < 2; ++i)
      effect.audioClips.push_back(AudioClip::FromFloat("c", std::vector<float>(4410, 0.1f), 1, 44100));
    settings.soundEffects.push_back(std::move(effect));
  }
  SceneManager::Register("Sounds", [&settings](Scene&) {
    auto* loader = GameObject::Create("Loader")->AddComponent<SoundManagerLoader>();
    loader->soundManagerTemplate =
        Template{"SoundManager", [&settings](GameObject& root) {
                   auto* m = root.AddComponent<SoundManager>();
                   m->settings = &settings;
                   m->effectSourceTemplate = Template{"Source", [](GameObject& g) { g.AddComponent<AudioSource>(); }};
                 }};
  });
  SceneManager::LoadScene("Sounds");
  SoundManager* m = SoundManager::Instance();
  ASSERT_NE(m, nullptr);
  m->IsSoundOn();  // the switch is read once, from the store, before any play

  long before = t_allocations;
  for (int i = 0; i < 3; ++i) {
    m->PlaySoundAtPosition({1, 2, 3}, SoundEffectType::button_click, false);
    m->PlaySoundAtPosition({}, SoundEffectType::pickaxe_hit, true);
  }
  EXPECT_EQ(t_allocations, before);
  SoundManager::SetInstance(nullptr);
}

}  // namespace
}  // namespace ow::game
