#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace ow {

// Plays nothing and remembers every play: which clip, how loud, when and for how long.
// Headless runs and tests use it.
class NullAudioBackend final : public AudioBackend {
 public:
  struct PlayRecord {
    std::string clip;
    std::uint64_t clipId;
    float volume;
    double startTime;
    double length;
  };

  const char* Name() const override { return "null"; }
  bool Play(const AudioClip& clip, float volume, double startTime) override;
  void SetPaused(bool paused) override { _paused = paused; }
  void StopAll() override { _stopped = _plays.size(); }

  const std::vector<PlayRecord>& Plays() const { return _plays; }
  // Plays still sounding at audio time `now` (StopAll ends everything before it).
  int ActiveCount(double now) const;
  bool Paused() const { return _paused; }
  void Clear() {
    _plays.clear();
    _stopped = 0;
  }

 private:
  std::vector<PlayRecord> _plays;
  size_t _stopped = 0;
  bool _paused = false;
};

}  // namespace ow
