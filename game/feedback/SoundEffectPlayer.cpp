/*
 * Turns enabling or a direct call into a request to the sound manager, with an optional delay
 * counted down in Update.
 */
#include "game/feedback/SoundEffectPlayer.h"

#include "engine/core/Transform.h"
#include "game/feedback/SoundManager.h"

namespace ow::game {

void SoundEffectPlayer::OnEnable() {
  if (playOnEnable) PlaySound();
}

void SoundEffectPlayer::PlaySound() {
  // Calling again during a delay restarts the countdown, so both calls give one sound.
  _timer = delay;
  if (delay <= 0.0f) Play();
}

void SoundEffectPlayer::Update(float dt) {
  if (_timer <= 0.0f) return;
  _timer -= dt;
  if (_timer <= 0.0f) Play();
}

void SoundEffectPlayer::Play() {
  if (SoundManager* manager = SoundManager::Instance())
    manager->PlaySoundAtPosition(GetTransform().Position(), soundType, chooseRandom);
}

}  // namespace ow::game
