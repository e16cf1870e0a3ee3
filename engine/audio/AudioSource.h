#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace ow {

// Plays clips from the object it sits on. Sounds are flat (no panning by position);
// spatialBlend is kept so source templates carry it for a later 3D mixer.
// A source counts as playing until the longest clip it started has run its length in
// audio time (see AudioSystem), whether or not a sound device exists. With no
// AudioSystem running, nothing plays.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  bool mute = false;
  float spatialBlend = 0.0f;

  // Plays `clip` at `volume`.
  void Play();
  // Plays `oneShot` once at volume × volumeScale, alongside whatever already plays.
  // A missing clip, or one that is not loaded, plays nothing.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  bool IsPlaying() const;
  // Configured fields of `other` (the clip is shared, not copied).
  void CopySettingsFrom(const AudioSource& other);

 private:
  double _playingUntil = -1.0;
};

}  // namespace ow
