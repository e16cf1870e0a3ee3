#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace ow {

// Plays nothing. Recording (the default, for tests) it remembers every play: which
// clip, how loud, when and for how long. Headless runs and a machine without a sound
// device use it without recording, so a long run keeps no list that grows per play.
class NullAudioBackend final : public AudioBackend {
 public:
  explicit NullAudioBackend(bool record = true) : _record(record) {}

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
  bool _record;
};

}  // namespace ow
