#pragma once

#include <cstdint>

namespace ow::game {

class PlayerData;
class PlayerSkillsData;

// Coins that accrue over real time, whether the game runs or not: the rate of the
// CoinsMiner skill times the seconds since the last collection, up to a cap. One
// timestamp is stored ("game_start_time", seconds since 0001-01-01 UTC as a decimal
// string); the time read is the engine's wall clock, so scripts and tests move it. A data
// asset of the running engine's context: the timestamp is read once per engine (the first
// lobby start-up) and later start-ups keep it.
class PlayerOfflineCoins {
 public:
  // Null references mean the shared assets of DataAssets.
  PlayerData* playerData = nullptr;
  const PlayerSkillsData* skillsData = nullptr;
  int maxReward = 100;        // seconds of accrual that fill the pot
  int defaultReward = 20;     // coins a brand-new player finds in the pot, at the first rate
  float rewardPerSecond = 1;  // until the first rate update

  // Reads the stored timestamp (a first start stores one that leaves about
  // defaultReward coins pending) and rates the pot; once per engine.
  void Init();
  // Seconds since 0001-01-01 UTC on the engine's wall clock.
  static std::int64_t GetCurrentTime();
  // Writes the timestamp and flushes: pending writes of the profile (the coins of a
  // collection) go in the same commit.
  void Save();
  // Re-reads the CoinsMiner level: the rate applies to the whole pending time at once.
  void UpdateRewardPerSecond();
  int GetMaxReward() const { return _maxRewardUpgraded; }
  float GetRewardPerSecond() const { return rewardPerSecond; }
  // Coins in the pot now: negative while the clock stands before the last collection.
  int GetOfflineReward() const;
  // The pot restarts from zero now (saved).
  void OnRewardCollected();

  std::int64_t LastSeconds() const { return _lastSeconds; }

 private:
  PlayerData& Profile() const;
  const PlayerSkillsData& Skills() const;

  std::int64_t _lastSeconds = 0;
  int _maxRewardUpgraded = 0;
};

}  // namespace ow::game
