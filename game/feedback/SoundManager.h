#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/feedback/SoundEffectType.h"
#include "game/feedback/SoundManagerSettings.h"
#include "game/feedback/SoundsList.h"

namespace ow::game {

// The one sound manager: a pool of audio sources per sound type, copied from
// effectSourceTemplate when the manager wakes, and one-shot plays on them.
//
// A request plays on the first idle source of its type, with the type's volume (or 0
// while sound is off: the play and its silence gap still happen, inaudibly), and then
// keeps that type silent for the settings' delayMuteModifier, counted down in physics
// steps, so a burst of identical requests makes one sound. A type in its gap, with no
// idle source, without settings or clips, or whose clip is not loaded yet is dropped
// without a word; requests are never queued.
//
// Sound is on when the stored "sound" switch is exactly 1 (absent: 1) and the temporary
// switch, which is never stored, is on. The settings asset must outlive the manager
// and keep its sound list unchanged while the manager runs.
class SoundManager : public Component {
 public:
  SoundManagerSettings* settings = nullptr;
  Template effectSourceTemplate;

  static SoundManager* Instance();
  static bool IsExists();
  static void SetInstance(SoundManager* value);

  void PlaySoundAtPosition(Vector3 position, SoundEffectType effectType, bool random);
  bool CanPlaySound(SoundEffectType effectType) const;
  bool IsSoundOn();
  // Stores the switch under "sound" (1 or 0) without flushing; the next query re-reads it.
  void TurnSoundOn(bool turnOn);
  void TurnSoundOnTemp(bool turnOn) { _isSoundTempOn = turnOn; }
  // The store changed behind the switch (the player was reset): the next query re-reads it.
  void ReloadStoredSwitch() { _isDirty = true; }
  float GetMasterVolume() { return IsSoundOn() ? 1.0f : 0.0f; }
  const std::vector<SoundEffect>& SoundEffects() const;

  // The run-time record of a playable type (an empty record for none or count).
  const SoundsList& Sounds(SoundEffectType effectType) const;

  void Awake() override;
  void FixedUpdate(float dt) override;

 private:
  static bool Playable(SoundEffectType type) {
    auto i = static_cast<int>(type);
    return i >= 0 && i < SOUND_EFFECT_TYPE_COUNT;
  }
  void BuildPools();

  bool _isDirty = true;
  bool _isSoundOn = true;
  bool _isSoundTempOn = true;
  std::array<SoundsList, SOUND_EFFECT_TYPE_COUNT> _soundsDictionary;
};

}  // namespace ow::game
