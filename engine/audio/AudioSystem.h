#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipPreloader.h"
#include "engine/core/EngineSystem.h"

namespace ow {

class AudioClip;

// The engine's sound output: owns the backend and the audio clock. The clock is the
// unscaled frame time summed while the listener is not paused, so a source knows how
// long its clip still plays whether or not a device exists, and a paused game keeps
// its sounds waiting instead of letting them run out. Reached through
// FindSystem<AudioSystem>() or the engine's GetSystem.
class AudioSystem final : public EngineSystem {
 public:
  // With no backend given, the null backend.
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
  ~AudioSystem() override;

  AudioBackend& Backend() { return *_backend; }
  double Clock() const { return _clock; }
  // Plays `clip` at `volume` times the listener volume; false when nothing started.
  bool Play(const AudioClip& clip, float volume);
  // Clips that will be played: when sound reaches a device, or `preloadUnheard` is on,
  // they are made ready on a thread of their own; otherwise nothing is made until a clip
  // is played.
  void Preload(const std::vector<std::shared_ptr<AudioClip>>& clips);
  // For a run that hears nothing but races the clock (a simulation): a play still needs
  // its clip's length, and making the first plays' clips on the game's thread was a third
  // of a simulated first level.
  bool preloadUnheard = false;
  ClipPreloader& Preloader() { return _preloader; }
  // The listener's state (see AudioListener): the pause reaches the backend at the next
  // frame step or play.
  void SetListenerPaused(bool paused) { _listenerPaused = paused; }
  bool ListenerPaused() const { return _listenerPaused; }
  void SetListenerVolume(float volume);  // clamped to 0..1
  float ListenerVolume() const { return _listenerVolume; }

  void BeginFrame() override;
  void AfterUpdate(float dt, float unscaledDt) override;
  void OnQuit() override;

 private:
  void SyncPause();

  std::unique_ptr<AudioBackend> _backend;
  // After the backend, so it goes first: the clips it holds let go of a live device.
  ClipPreloader _preloader;
  double _clock = 0;
  bool _paused = false;
  bool _listenerPaused = false;
  float _listenerVolume = 1.0f;
};

}  // namespace ow
