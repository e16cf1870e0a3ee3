/*
 * Plays one-shot sounds from pools of audio sources, one record per sound type in an array indexed
 * by the type's value. Awake builds the pools from the settings; after that a play request checks
 * the type's gap, takes an idle source, picks a clip and starts a new gap, which FixedUpdate
 * counts down. The on/off switch is a cached copy of the stored preference, read again only when
 * marked dirty. The static accessors go through a slot in the GameContext, so without a context
 * there is no current manager.
 */
#include "game/feedback/SoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Systems.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/context/GameContext.h"
#include "game/context/TextKeys.h"

namespace ow::game {
namespace {
// A weak reference to the manager the loader made, kept by the running engine: it reads
// empty once that component is destroyed.
struct CurrentSoundManager {
  Ref<SoundManager> ref;
};
// Null without a GameContext: Instance then returns null and SetInstance does nothing.
Ref<SoundManager>* CurrentSlot() {
  GameContext* context = GameContext::Find();
  return context ? &context->Get<CurrentSoundManager>().ref : nullptr;
}
}  // namespace

SoundManager* SoundManager::Instance() {
  Ref<SoundManager>* slot = CurrentSlot();
  return slot ? slot->Get() : nullptr;
}
bool SoundManager::IsExists() { return Instance() != nullptr; }
void SoundManager::SetInstance(SoundManager* value) {
  if (Ref<SoundManager>* slot = CurrentSlot()) *slot = value;
}

void SoundManager::Awake() {
  BuildPools();
  // Ready before their first play when a device listens; made on first play otherwise.
  if (auto* audio = FindSystem<AudioSystem>()) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    // Types with an empty pool are left out, since PlaySoundAtPosition needs a source before it
    // picks a clip.
    for (const SoundsList& list : _soundsDictionary)
      if (list.settings && !list.audioList.empty())
        clips.insert(clips.end(), list.settings->audioClips.begin(), list.settings->audioClips.end());
    audio->Preload(clips);
  }
}

void SoundManager::BuildPools() {
  _soundsDictionary = {};
  if (!settings) return;
  // Limits the template error to one line per build, however many sources need the fallback.
  bool reported = false;
  for (SoundEffect& effect : settings->soundEffects) {
    if (!Playable(effect.effectType)) continue;
    // A later entry of the same type replaces the earlier one.
    SoundsList& list = _soundsDictionary[static_cast<size_t>(effect.effectType)];
    // Points into the settings' own vector, so adding or removing entries there later would leave
    // this pointer dangling.
    list.settings = &effect;
    list.audioList.clear();
    // A later entry with poolSize 0 still takes the type over: it ends with settings but no
    // sources, and so stays silent.
    if (effect.poolSize <= 0) continue;
    list.audioList.reserve(static_cast<size_t>(effect.poolSize));
    for (int i = 0; i < effect.poolSize; ++i) {
      GameObject* copy = effectSourceTemplate.build ? Instantiate(effectSourceTemplate, &GetTransform())
                                                    : GameObject::Create("EffectSource", &GetTransform());
      copy->GetTransform().SetLocalPosition(Vector3::Zero());
      auto* source = copy->GetComponent<AudioSource>();
      if (!source) {
        if (!reported) Log::Error("SoundManager: the effect source template has no AudioSource; adding one");
        reported = true;
        source = copy->AddComponent<AudioSource>();
      }
      list.audioList.emplace_back(source);
    }
  }
}

const SoundsList& SoundManager::Sounds(SoundEffectType effectType) const {
  static const SoundsList EMPTY;
  return Playable(effectType) ? _soundsDictionary[static_cast<size_t>(effectType)] : EMPTY;
}

const std::vector<SoundEffect>& SoundManager::SoundEffects() const {
  static const std::vector<SoundEffect> NONE;
  return settings ? settings->SoundEffects() : NONE;
}

// Checks only the range and the gap; a request that passes can still be dropped for lack of an
// idle source or a loaded clip.
bool SoundManager::CanPlaySound(SoundEffectType effectType) const {
  return Playable(effectType) && _soundsDictionary[static_cast<size_t>(effectType)].delay <= 0.0f;
}

void SoundManager::PlaySoundAtPosition(Vector3 position, SoundEffectType effectType, bool random) {
  if (!CanPlaySound(effectType)) return;
  SoundsList& list = _soundsDictionary[static_cast<size_t>(effectType)];
  AudioSource* source = nullptr;
  for (const Ref<AudioSource>& candidate : list.audioList) {
    if (candidate && !candidate->IsPlaying()) {
      source = candidate.Get();
      break;
    }
  }
  // Tested before a clip is picked, so a request without a source never calls GetNext or
  // GetRandom.
  if (!source || !list.settings) return;
  source->GetTransform().SetPosition(position);
  std::shared_ptr<AudioClip> clip = random ? list.settings->GetRandom() : list.settings->GetNext();
  if (!clip || clip->LoadState() != AudioDataLoadState::Loaded) return;
  source->PlayOneShot(clip, IsSoundOn() ? list.settings->volume : 0.0f);
  // Set only after a play, so a dropped request starts no gap. With a gap of 0.06 and steps of
  // 0.05 the delay goes 0.06, 0.01, -0.04, and the type is free after the second step.
  list.delay = settings ? settings->DelayMuteModifier() : 0.0f;
}

void SoundManager::FixedUpdate(float dt) {
  for (SoundsList& list : _soundsDictionary)
    if (list.delay > 0.0f) list.delay -= dt;
}

// Only the stored switch is cached; the temporary one is combined at each call and needs no dirty
// flag. A stored 2 reads as off.
bool SoundManager::IsSoundOn() {
  if (_isDirty) {
    int stored = PreferencesStore::HasInstance() ? PreferencesStore::Instance().GetInt(TextKeys::PREFS_SOUND_ON, 1) : 1;
    _isSoundOn = stored == 1;
    _isDirty = false;
  }
  return _isSoundOn && _isSoundTempOn;
}

void SoundManager::TurnSoundOn(bool turnOn) {
  if (!PreferencesStore::HasInstance()) {
    // No store (a bare test scene): keep the switch for this run only.
    _isSoundOn = turnOn;
    // Left dirty, the next query would find no store, fall back to 1 and undo a switch just turned
    // off.
    _isDirty = false;
    return;
  }
  PreferencesStore::Instance().SetInt(TextKeys::PREFS_SOUND_ON, turnOn ? 1 : 0);
  _isDirty = true;
}

}  // namespace ow::game
