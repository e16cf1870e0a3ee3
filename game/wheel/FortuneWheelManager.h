#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/data/DataRule.h"
#include "game/core/events/AnimationCurve.h"
#include "game/wheel/FortuneWheelReward.h"

namespace ow {
class DataFile;
}

namespace ow::game {

// The fortune wheel's data asset: the rewards (one per sector, in sector order), each
// sector's angle on the wheel in degrees, the scripted rewards of a player's first spins
// (by reward id), the wait between free spins and the curve a spin follows, read from
// assets/data/fortune_wheel.json; the spin count, stored under "fortune_spin"; and the
// free-spin clock, which lives in memory only, so every launch starts with the free spin.
class FortuneWheelManager {
 public:
  static constexpr std::string_view FILE_NAME = "fortune_wheel.json";
  static constexpr const char* PREFS_FORTUNE_SPIN = "fortune_spin";
  static constexpr int FREE_SPIN_SECONDS = 600;
  static constexpr std::size_t MAX_SECTORS = 24;

  std::vector<FortuneWheelReward> rewards;
  std::vector<float> sectorAngles{30, 60, 90, 120, 150, 180, 210, 240, 300, 330, 360};
  std::vector<int> rewardsOrder;
  int freeSpinSeconds = FREE_SPIN_SECONDS;
  // Spin progress (time fraction to progress fraction); a straight line unless loaded.
  AnimationCurve timeCurve = AnimationCurve::Linear(0, 0, 1, 1);

  void Load();
  void LoadFrom(const DataFile& file);
  bool IsLoaded() const { return _loaded; }
  // Load, once: the screen's builder asks for it.
  void EnsureLoaded();
  static std::span<const DataRule> Rules();
  // What the data check adds to the field rules: an angle for every reward and scripted
  // ids that some reward has. One error line per problem; returns their number.
  int CheckCrossReferences() const;

  const std::vector<FortuneWheelReward>& GetRewards() const { return rewards; }
  const std::vector<float>& GetSectorAngles() const { return sectorAngles; }

  void LoadProgress();
  // One more spin, stored and flushed.
  void OnSpin();
  int SpinCount() const { return _currentRewardindex; }
  // The reward (and sector) of the next spin: the scripted one while the count is inside
  // the order (0 when no reward has its id), else a random one.
  int GetNextRewardIndex() const;

  void OnFreeSpin();
  // Seconds until the next free spin, 0 when it is there.
  int GetTimeRemaining() const;
  bool IsFreeSpinAvailable() const { return GetTimeRemaining() == 0; }

 private:
  static std::int64_t CurrentSecond();

  bool _loaded = false;
  int _currentRewardindex = 0;
  std::int64_t _lastSeconds = -1;  // never: the free spin is there
};

}  // namespace ow::game
