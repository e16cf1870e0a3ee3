/*
 * Hands plays to the backend, stamped with an audio clock that stands still while paused. A
 * listener pause is only a flag until SyncPause passes it on, which plays and frame steps do
 * first.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"

namespace ow {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {
  if (!_backend) _backend = std::make_unique<NullAudioBackend>();
  SyncPause();
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetListenerVolume(float volume) { _listenerVolume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::SyncPause() {
  bool paused = _listenerPaused;
  // Only changes go on: a pause set and lifted between two syncs never reaches the backend.
  if (paused == _paused) return;
  _paused = paused;
  _backend->SetPaused(paused);
}

bool AudioSystem::Play(const AudioClip& clip, float volume) {
  SyncPause();
  // Clamped after multiplying: volume 2 at listener volume 0.4 plays at 0.8.
  float v = std::clamp(volume * _listenerVolume, 0.0f, 1.0f);
  return _backend->Play(clip, v, _clock);
}

void AudioSystem::Preload(const std::vector<std::shared_ptr<AudioClip>>& clips) {
  if (_backend->Audible() || preloadUnheard) _preloader.Add(clips);
}

void AudioSystem::BeginFrame() { SyncPause(); }

void AudioSystem::AfterUpdate(float /*dt*/, float unscaledDt) {
  SyncPause();
  if (!_paused) _clock += static_cast<double>(unscaledDt);
}

void AudioSystem::OnQuit() { _backend->StopAll(); }

}  // namespace ow
