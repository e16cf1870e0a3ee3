/*
 * Reports each play as started without making a sound; when recording, it logs the play so
 * ActiveCount can work out from times alone what would still sound.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace ow {

bool NullAudioBackend::Play(const AudioClip& clip, float volume, double startTime) {
  if (!_record) return true;
  _plays.push_back({clip.Name(), clip.Id(), volume, startTime, static_cast<double>(clip.Length())});
  return true;
}

int NullAudioBackend::ActiveCount(double now) const {
  int n = 0;
  // Skips plays made before the last StopAll. The end is exclusive: a start of 2.0 and length of
  // 1.5 counts up to, but not at, 3.5.
  for (size_t i = _stopped; i < _plays.size(); ++i)
    if (now >= _plays[i].startTime && now < _plays[i].startTime + _plays[i].length) ++n;
  return n;
}

}  // namespace ow
