/*
 * Checks the wheel's rules and data without a screen: which reward comes next, how long the free
 * spin waits, what a relaunch keeps and what the data check reports. The date stands still at
 * START, so the wait shrinks only when a test calls At. Several tests write rewards and the
 * scripted order straight into the manager, and OnSpin then moves on through that order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/data/DataFile.h"
#include "engine/prefs/PreferencesStore.h"
#include "tests/game/wheel/FortuneWheelFixture.h"

namespace ow::game {
namespace {

class FortuneWheelManagerTest : public test::FortuneWheelFixture {
 protected:
  void ThreeRewards(std::vector<int> order) {
    manager->rewards = {{1, FortuneWheelRewardType::Coins, 10},
                        {2, FortuneWheelRewardType::Coins, 20},
                        {3, FortuneWheelRewardType::Coins, 30}};
    manager->rewardsOrder = std::move(order);
    // Takes the spin count from the fresh store, so the scripted order begins at its first entry.
    manager->LoadProgress();
  }
};

TEST_F(FortuneWheelManagerTest, ScriptedRewardsComeFirstThenRandomOnes) {
  ThreeRewards({3, 1});
  // The order holds ids and the result is an index: id 3 sits at index 2, then id 1 at index 0.
  EXPECT_EQ(manager->GetNextRewardIndex(), 2);
  manager->OnSpin();
  EXPECT_EQ(manager->GetNextRewardIndex(), 0);
  manager->OnSpin();
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(manager->GetNextRewardIndex());
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(FortuneWheelManagerTest, AScriptedIdNoRewardHasAndAnEmptyWheelGiveTheFirstSector) {
  ThreeRewards({9});
  EXPECT_EQ(manager->GetNextRewardIndex(), 0);
  manager->rewards.clear();
  EXPECT_EQ(manager->GetNextRewardIndex(), 0);
  // With neither a script nor rewards there is nothing to draw from, and the index is still 0.
  manager->rewardsOrder.clear();
  EXPECT_EQ(manager->GetNextRewardIndex(), 0);
}

TEST_F(FortuneWheelManagerTest, TheFreeSpinWaitsTenMinutes) {
  EXPECT_EQ(manager->GetTimeRemaining(), 0);
  EXPECT_TRUE(manager->IsFreeSpinAvailable());
  manager->OnFreeSpin();
  struct Case {
    int second;
    int remaining;
  };
  // The remainder stops at zero: 5000 seconds gives 0, not -4400.
  for (Case c : {Case{0, 600}, Case{1, 599}, Case{599, 1}, Case{600, 0}, Case{5000, 0}}) {
    At(c.second);
    EXPECT_EQ(manager->GetTimeRemaining(), c.remaining) << "at " << c.second;
    EXPECT_EQ(manager->IsFreeSpinAvailable(), c.remaining == 0);
  }
}

TEST_F(FortuneWheelManagerTest, TheSpinCountSurvivesARelaunchAndTheWaitDoesNot) {
  manager->LoadProgress();
  manager->OnFreeSpin();
  manager->OnSpin();
  manager->OnSpin();
  EXPECT_EQ(manager->GetTimeRemaining(), 600);
  Restart();  // flushed at every spin: nothing else saves it
  // Fetched again, because manager was set before the restart.
  auto& relaunched = DataAssets::Get<FortuneWheelManager>();
  relaunched.LoadProgress();
  // The free spin only starts the wait; the two OnSpin calls make the count.
  EXPECT_EQ(relaunched.SpinCount(), 2);
  EXPECT_EQ(relaunched.GetTimeRemaining(), 0);
}

TEST_F(FortuneWheelManagerTest, TheDataCheckFindsOneLinePerProblem) {
  const char* text = R"({
    "rewards": [ { "id": 1, "value": 100 }, { "id": 2, "type": "Gem", "value": -5 } ],
    "sectorAngles": [180],
    "rewardsOrder": [2, 7],
    "timeCurve": [ { "time": 0, "value": 0 }, { "time": 1, "value": 1 } ]
  })";
  FortuneWheelManager wheel;
  wheel.LoadFrom(DataFile::Parse(text, FortuneWheelManager::FILE_NAME, FortuneWheelManager::Rules()));
  // Counts only the angle and order mismatches; the bad value and type were logged while loading,
  // which makes four errors in all.
  EXPECT_EQ(wheel.CheckCrossReferences(), 2);
  EXPECT_EQ(wheel.rewards[1].value, 0);
  EXPECT_EQ(wheel.rewards[1].rewardType, FortuneWheelRewardType::Coins);
  const std::vector<std::string> errors = Logs().Errors();
  ASSERT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("\"rewards[1].value\" is -5"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("\"rewards[1].type\" is not Coins, Skin or Color"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("\"sectorAngles\" holds 1 angles for 2 rewards"), std::string::npos) << errors[2];
  EXPECT_NE(errors[3].find("\"rewardsOrder[1]\" names reward 7"), std::string::npos) << errors[3];
}

TEST_F(FortuneWheelManagerTest, TheShippedWheelIsWhole) {
  EXPECT_EQ(manager->CheckCrossReferences(), 0);
  EXPECT_TRUE(Logs().Errors().empty());
  // Evenly spaced over the whole circle, one angle per sector.
  const std::vector<float>& angles = manager->GetSectorAngles();
  ASSERT_EQ(angles.size(), manager->GetRewards().size());
  // Four sectors, for example, would need 90, 180, 270 and 360.
  for (std::size_t i = 0; i < angles.size(); ++i)
    EXPECT_FLOAT_EQ(angles[i], 360.0f * static_cast<float>(i + 1) / static_cast<float>(angles.size()));
}

}  // namespace
}  // namespace ow::game
