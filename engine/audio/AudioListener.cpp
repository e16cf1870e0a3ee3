/*
 * Forwards the static listener calls to the running engine's AudioSystem, looked up afresh on each
 * call so that no pointer outlives its engine.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace ow {
namespace {
AudioSystem* Audio() {
  if (!Engine::Exists()) return nullptr;
  Engine& engine = Engine::Current();
  if (AudioSystem* audio = engine.GetSystem<AudioSystem>()) return audio;
  // While the engine shuts down a missing system stays missing, so late calls read the defaults.
  return engine.IsShuttingDown() ? nullptr : &engine.EnsureSystem<AudioSystem>();
}
}  // namespace

void AudioListener::SetPause(bool paused) {
  if (AudioSystem* audio = Audio()) audio->SetListenerPaused(paused);
}
bool AudioListener::IsPaused() {
  AudioSystem* audio = Audio();
  return audio && audio->ListenerPaused();
}
void AudioListener::SetVolume(float volume) {
  if (AudioSystem* audio = Audio()) audio->SetListenerVolume(volume);
}
float AudioListener::Volume() {
  AudioSystem* audio = Audio();
  return audio ? audio->ListenerVolume() : 1.0f;
}

}  // namespace ow
