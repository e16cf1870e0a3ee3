/*
 * Hands plays to the AudioSystem and tracks their end as a time on its clock, _playingUntil,
 * instead of asking the backend. IsPlaying therefore holds still while the clock is paused.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Systems.h"

namespace ow {

void AudioSource::Play() { PlayOneShot(clip, 1.0f); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  AudioSystem* system = FindSystem<AudioSystem>();
  if (!system || !oneShot || oneShot->LoadState() != AudioDataLoadState::Loaded) return;
  // A muted play still starts, at volume 0, so IsPlaying covers its length.
  float v = mute ? 0.0f : std::max(volume * volumeScale, 0.0f);
  // A short clip started during a longer one must not bring the end forward.
  if (system->Play(*oneShot, v))
    _playingUntil = std::max(_playingUntil, system->Clock() + static_cast<double>(oneShot->Length()));
}

bool AudioSource::IsPlaying() const {
  AudioSystem* system = FindSystem<AudioSystem>();
  return system && system->Clock() < _playingUntil;
}

void AudioSource::CopySettingsFrom(const AudioSource& other) {
  clip = other.clip;
  volume = other.volume;
  mute = other.mute;
  spatialBlend = other.spatialBlend;
}

}  // namespace ow
