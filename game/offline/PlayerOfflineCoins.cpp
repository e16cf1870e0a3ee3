/*
 * Derives the pot from a single timestamp instead of counting coins: rate times elapsed seconds,
 * held at a cap. Init comes first, since it loads or creates the timestamp and then sets rate and
 * cap; until then the cap is 0 and the pot shows no coins. Collecting only moves the timestamp to
 * now and saves it.
 */
#include "game/offline/PlayerOfflineCoins.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkillType.h"
#include "game/context/DataAssets.h"
#include "game/context/TextKeys.h"
#include "game/core/profile/DateTimeUtils.h"
#include "game/core/profile/PlayerData.h"

namespace ow::game {
namespace {

// Skill values count tenths of a coin per second: 15 means 1.5, and with maxReward at 100 a cap of
// 150.
constexpr float TENTH = 0.1f;

// A whole decimal number above 0, the form the timestamp is stored in.
std::int64_t ParseStoredSeconds(const std::string& text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first non-digit, so the end check is what rejects "12x". A negative
  // number passes here and is turned away by Init.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

// Rounded to the nearest integer, halves to the even one (the default rounding mode),
// and held inside int.
int RoundedPot(float value) {
  constexpr float LOW = static_cast<float>(std::numeric_limits<int>::min());
  constexpr float HIGH = static_cast<float>(std::numeric_limits<int>::max());
  const float rounded = std::nearbyint(value);
  // Negated so that NaN lands here too. HIGH rounds up to 2147483648, one past int's maximum,
  // hence the >= before the cast.
  if (!(rounded > LOW)) return std::numeric_limits<int>::min();
  if (rounded >= HIGH) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

}  // namespace

PlayerData& PlayerOfflineCoins::Profile() const { return playerData ? *playerData : DataAssets::Get<PlayerData>(); }

const PlayerSkillsData& PlayerOfflineCoins::Skills() const {
  return skillsData ? *skillsData : DataAssets::Get<PlayerSkillsData>();
}

std::int64_t PlayerOfflineCoins::GetCurrentTime() { return DateTimeUtils::CurrentTimeInMillisUTC() / 1000; }

void PlayerOfflineCoins::Init() {
  if (_lastSeconds != 0) return;
  const PreferencesStore& store = PreferencesStore::Instance();
  const std::int64_t stored = ParseStoredSeconds(store.GetString(TextKeys::PREFS_GAME_START_TIME));
  if (stored > 0) {
    _lastSeconds = stored;
  } else {
    if (store.HasKey(TextKeys::PREFS_GAME_START_TIME))
      Log::Error("PlayerOfflineCoins: stored time is not a positive number, treated as a first start");
    // Uses the initial rate, as the skill is read only below: 20 coins at rate 1 set the clock
    // back 20 seconds, worth 30 coins if the skill then gives 1.5.
    _lastSeconds = GetCurrentTime() - RoundedPot(static_cast<float>(defaultReward) / rewardPerSecond);
    Save();
  }
  UpdateRewardPerSecond();
}

void PlayerOfflineCoins::Save() {
  PreferencesStore& store = PreferencesStore::Instance();
  store.SetString(TextKeys::PREFS_GAME_START_TIME, std::to_string(_lastSeconds));
  store.Flush();
}

void PlayerOfflineCoins::UpdateRewardPerSecond() {
  const std::vector<int>& upgrades = Profile().Upgrades;
  const auto index = static_cast<size_t>(SkillType::CoinsMiner);
  const int level = index < upgrades.size() ? upgrades[index] : 0;
  const int value = Skills().GetValueByType(SkillType::CoinsMiner, level);
  rewardPerSecond = static_cast<float>(value) * TENTH;
  _maxRewardUpgraded = RoundedPot(std::floor(rewardPerSecond * static_cast<float>(maxReward)));
}

int PlayerOfflineCoins::GetOfflineReward() const {
  // Subtract as integers first: at around 64 billion seconds a float moves in steps of 4096, which
  // would swallow short waits.
  const float elapsed = static_cast<float>(GetCurrentTime() - _lastSeconds);
  const int pot = RoundedPot(rewardPerSecond * elapsed);
  return pot < _maxRewardUpgraded ? pot : _maxRewardUpgraded;
}

void PlayerOfflineCoins::OnRewardCollected() {
  _lastSeconds = GetCurrentTime();
  Save();
}

}  // namespace ow::game
