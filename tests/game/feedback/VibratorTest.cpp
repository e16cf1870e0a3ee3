/*
 * Checks that the vibration switch, kept as the integer "vibro", gates pulses asked for by type
 * while pulses given in milliseconds pass regardless. A Haptics observer collects each pulse's
 * length in `pulses`, and tests compare that list. Relaunching over the same save folder shows
 * what the switch reads back as.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/platform/Haptics.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/feedback/Vibrator.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

class VibratorTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
  void SetUp() override {
    EngineTest::SetUp();
    Haptics::SetObserver([this](int ms) { pulses.push_back(ms); });
  }
  void TearDown() override {
    test::EngineTest::TearDown();
    Haptics::SetObserver({});
    EngineTest::TearDown();
  }
  // A fresh launch over the same save folder: the new engine reads the switch again.
  void Relaunch() { Restart(); }

  std::vector<int> pulses;
};

TEST_F(VibratorTest, StoredSwitchIsOnOnlyWhenExactlyOne) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  // The unset case comes first because later cases leave their value in the store. The 2 shows
  // that the switch compares with 1, not with zero.
  const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(99));
    if (c.stored) {
      PreferencesStore::Instance().SetInt("vibro", *c.stored);
      PreferencesStore::Instance().Flush();
    }
    Relaunch();
    pulses.clear();
    EXPECT_EQ(Vibrator::IsEnabled(), c.on);
    Vibrator::Vibrate(VibrationType::Upgrade);
    EXPECT_EQ(pulses, c.on ? std::vector<int>{25} : std::vector<int>{});
  }
}

TEST_F(VibratorTest, EachTypeHasItsPulseAndDirectPulsesIgnoreTheSwitch) {
  Vibrator::Vibrate(VibrationType::BlockKill);
  Vibrator::Vibrate(VibrationType::PickaxeKill);
  Vibrator::Vibrate(VibrationType::Upgrade);
  // The value 3 adds no pulse, so four calls leave three entries.
  Vibrator::Vibrate(static_cast<VibrationType>(3));
  EXPECT_EQ(pulses, (std::vector<int>{25, 50, 25}));
  Vibrator::Enable(false);
  Vibrator::Vibrate(VibrationType::PickaxeKill);
  // With the switch off the 50 is held back, and just this 40 joins the list.
  Vibrator::VibrateByMillis(40);
  EXPECT_EQ(pulses, (std::vector<int>{25, 50, 25, 40}));
}

TEST_F(VibratorTest, SwitchIsStoredAtOnceAndSurvivesARelaunch) {
  Vibrator::Enable(false);
  EXPECT_FALSE(PreferencesStore::Instance().HasPendingChanges());
  // The fallback -1 tells a missing key from a stored 0.
  EXPECT_EQ(PreferencesStore::Instance().GetInt("vibro", -1), 0);
  Relaunch();
  EXPECT_FALSE(Vibrator::IsEnabled());  // shown off from the first look
  Vibrator::Enable(true);
  EXPECT_EQ(PreferencesStore::Instance().GetInt("vibro", -1), 1);
  Relaunch();
  EXPECT_TRUE(Vibrator::IsEnabled());
}

}  // namespace
}  // namespace ow::game
