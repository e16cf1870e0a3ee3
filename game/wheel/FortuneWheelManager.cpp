/*
 * Turns the wheel's JSON into rewards, angles, a scripted order and a spin curve, then answers two
 * questions from them: which sector the next spin lands on, and how long until the next free spin.
 * The first depends on the persisted spin count, so LoadProgress has to run before
 * GetNextRewardIndex, and OnSpin after it, since OnSpin moves the count on. The second depends
 * only on the second noted by OnFreeSpin, so a spin that isn't free counts towards the order
 * without restarting the wait.
 */
#include "game/wheel/FortuneWheelManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/DataFile.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/core/profile/DateTimeUtils.h"

namespace ow::game {

namespace {
constexpr DataRule RULES[] = {
    {.field = "rewards", .type = DataType::List, .maxLength = FortuneWheelManager::MAX_SECTORS},
    {.field = "rewards[].id", .type = DataType::Int, .min = 0, .max = 1e6},
    {.field = "rewards[].type", .type = DataType::Text, .defaultText = "Coins", .maxLength = 16, .optional = true},
    {.field = "rewards[].value", .type = DataType::Int, .min = 0, .max = 1e7},
    {.field = "sectorAngles",
     .type = DataType::Ints,
     .min = -720,
     .max = 720,
     .maxLength = FortuneWheelManager::MAX_SECTORS},
    {.field = "rewardsOrder", .type = DataType::Ints, .min = 0, .max = 1e6, .maxLength = 1000, .optional = true},
    {.field = "freeSpinSeconds",
     .type = DataType::Int,
     .min = 1,
     .max = 86400,
     .defaultValue = FortuneWheelManager::FREE_SPIN_SECONDS,
     .optional = true},
    {.field = "timeCurve", .type = DataType::List, .maxLength = 64},
    {.field = "timeCurve[].time", .type = DataType::Number, .min = 0, .max = 1},
    {.field = "timeCurve[].value", .type = DataType::Number, .min = -10, .max = 10},
};

// The position in this array is cast straight to FortuneWheelRewardType, so the order must match
// the enumerators.
constexpr const char* TYPE_NAMES[] = {"Coins", "Skin", "Color"};
}  // namespace

std::span<const DataRule> FortuneWheelManager::Rules() { return RULES; }

void FortuneWheelManager::Load() { LoadFrom(DataFile::Open(FILE_NAME, RULES)); }

void FortuneWheelManager::EnsureLoaded() {
  if (!_loaded) Load();
}

void FortuneWheelManager::LoadFrom(const DataFile& file) {
  // Set before the file is checked: a file that failed to open also counts as loaded, so
  // EnsureLoaded doesn't try again and the fields keep the values they had.
  _loaded = true;
  if (!file.IsLoaded()) return;
  rewards.clear();
  const std::size_t count = file.Size("rewards");
  for (std::size_t i = 0; i < count; ++i) {
    FortuneWheelReward reward;
    reward.rewardId = file.Int("rewards[].id", i);
    reward.value = file.Int("rewards[].value", i);
    const std::string type = file.Text("rewards[].type", i);
    const auto* named = std::find(std::begin(TYPE_NAMES), std::end(TYPE_NAMES), type);
    if (named == std::end(TYPE_NAMES))
      file.Report("rewards[].type", i, "is not Coins, Skin or Color; using Coins");
    else
      reward.rewardType = static_cast<FortuneWheelRewardType>(named - std::begin(TYPE_NAMES));
    rewards.push_back(reward);
  }
  sectorAngles.clear();
  for (int angle : file.Ints("sectorAngles")) sectorAngles.push_back(static_cast<float>(angle));
  rewardsOrder = file.Ints("rewardsOrder");
  freeSpinSeconds = file.Int("freeSpinSeconds");

  std::vector<AnimationCurve::Keyframe> keys;
  const std::size_t keyCount = file.Size("timeCurve");
  for (std::size_t i = 0; i < keyCount; ++i)
    keys.push_back({file.Float("timeCurve[].time", i), file.Float("timeCurve[].value", i), 0, 0});
  // Everything except the curve has been stored by now, so leaving early loses nothing else.
  if (keys.size() < 2) {
    file.Report("timeCurve", 0, "has fewer than two keys; using a straight line");
    timeCurve = AnimationCurve::Linear(0, 0, 1, 1);
    return;
  }
  // Keys may stand in any order in the file; the stable sort keeps file order among keys with
  // equal times.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  timeCurve = AnimationCurve();
  for (const AnimationCurve::Keyframe& key : keys) timeCurve.AddKey(key.time, key.value);
}

int FortuneWheelManager::CheckCrossReferences() const {
  const std::string file(FILE_NAME);
  int problems = 0;
  if (rewards.empty()) {
    Log::Error("DataFile: {0}: field \"rewards\" is empty; the wheel has no sectors", file);
    ++problems;
  }
  // Only a shortage is a problem; angles beyond the last reward are accepted.
  if (sectorAngles.size() < rewards.size()) {
    Log::Error("DataFile: {0}: field \"sectorAngles\" holds {1} angles for {2} rewards", file, sectorAngles.size(),
               rewards.size());
    ++problems;
  }
  for (std::size_t i = 0; i < rewardsOrder.size(); ++i) {
    const int id = rewardsOrder[i];
    if (std::none_of(rewards.begin(), rewards.end(), [id](const FortuneWheelReward& r) { return r.rewardId == id; })) {
      Log::Error("DataFile: {0}: field \"rewardsOrder[{1}]\" names reward {2}, which no reward has", file, i, id);
      ++problems;
    }
  }
  return problems;
}

void FortuneWheelManager::LoadProgress() {
  _currentRewardindex = PreferencesStore::Instance().GetInt(PREFS_FORTUNE_SPIN, 0);
}

void FortuneWheelManager::OnSpin() {
  // A count at the int maximum stays there: only its being past the scripted order matters.
  if (_currentRewardindex < std::numeric_limits<int>::max()) ++_currentRewardindex;
  PreferencesStore& store = PreferencesStore::Instance();
  store.SetInt(PREFS_FORTUNE_SPIN, _currentRewardindex);
  store.Flush();
}

// Example: with reward ids 2, 5, 9 and the order 5, 2, a count of 0 gives index 1, a count of 1
// gives index 0, and from 2 on the pick is random. A random pick is drawn anew on each call, so
// ask once per spin and keep the answer.
int FortuneWheelManager::GetNextRewardIndex() const {
  const int k = _currentRewardindex;
  // The sign is tested before the cast, because a negative stored count would become a huge
  // unsigned number; such a count gets a random reward.
  if (k >= 0 && static_cast<std::size_t>(k) < rewardsOrder.size()) {
    const int id = rewardsOrder[static_cast<std::size_t>(k)];
    auto found =
        std::find_if(rewards.begin(), rewards.end(), [id](const FortuneWheelReward& r) { return r.rewardId == id; });
    return found == rewards.end() ? 0 : static_cast<int>(found - rewards.begin());
  }
  // Index 0 is returned here although no reward exists, so callers must check for an empty list
  // themselves.
  if (rewards.empty()) return 0;
  return Random::Range(0, static_cast<int>(rewards.size()));
}

std::int64_t FortuneWheelManager::CurrentSecond() { return DateTimeUtils::CurrentTimeInMillisUTC() / 1000; }

void FortuneWheelManager::OnFreeSpin() { _lastSeconds = CurrentSecond(); }

int FortuneWheelManager::GetTimeRemaining() const {
  // A negative value means no free spin has been taken since launch.
  if (_lastSeconds < 0) return 0;
  // A 600-second wait begun at second 1000 leaves 200 at second 1400 and 0 from 1600 on. The sum
  // is done in 64 bits, and the result is capped below because a clock that steps back can make it
  // larger than the wait itself.
  const std::int64_t remaining = std::int64_t{freeSpinSeconds} + _lastSeconds - CurrentSecond();
  if (remaining <= 0) return 0;
  return static_cast<int>(std::min<std::int64_t>(remaining, std::numeric_limits<int>::max()));
}

}  // namespace ow::game
