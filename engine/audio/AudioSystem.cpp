#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioBackend.h"

namespace ow {
namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {
  if (!_backend) _backend = std::make_unique<NullAudioBackend>();
  g_current = this;
  SyncPause();
}

AudioSystem::~AudioSystem() {
  // Clips outliving the system must not reach back into it.
  if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_current; }

void AudioSystem::SyncPause() {
  bool paused = AudioListener::IsPaused();
  if (paused == _paused) return;
  _paused = paused;
  _backend->SetPaused(paused);
}

bool AudioSystem::Play(const AudioClip& clip, float volume) {
  SyncPause();
  float v = std::clamp(volume * AudioListener::Volume(), 0.0f, 1.0f);
  return _backend->Play(clip, v, _clock);
}

void AudioSystem::BeginFrame() { SyncPause(); }

void AudioSystem::AfterUpdate(float /*dt*/, float unscaledDt) {
  SyncPause();
  if (!_paused) _clock += static_cast<double>(unscaledDt);
}

void AudioSystem::OnQuit() { _backend->StopAll(); }

}  // namespace ow
