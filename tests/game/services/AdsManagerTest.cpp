#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsManagerMono.h"
#include "game/services/StandInAdNetwork.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// A screen that offers a rewarded video the way every screen of the game does.
struct RewardScreen {
  RewardScreen(AdsManager& manager, AdPlacement offered) : ads(manager), placement(offered) {}

  AdsManager& ads;
  AdPlacement placement;
  // Set from the click until the answer, so a request that is never answered would leave the
  // screen refusing clicks for good.
  bool busy = false;
  std::vector<bool> heard;

  bool Click() {
    if (busy || !ads.IsRewardedAdsAvailable()) return false;
    ads.CurrentAdPlacement = placement;
    // The manager has one handler slot, so setting it replaces whatever another screen had put
    // there.
    ads.RewardedAdsDidFinish = [this](bool earned) {
      busy = false;
      ads.RewardedAdsDidFinish = nullptr;
      heard.push_back(earned);
    };
    ads.ShowRewarded();
    // Set after the request, which works because the answer comes on a later frame. An answer from
    // inside ShowRewarded would clear the flag first and leave the screen busy.
    busy = true;
    return true;
  }
};

constexpr std::int64_t START_MS = 63'900'000'000'000;

class AdsManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    ads = &DataAssets::Get<AdsManager>();
    // The function reads nowMs at each call, so changing the field is enough to move the manager's
    // clock.
    ads->SetTimeSource([this] { return nowMs; });
    GameObject::Create("Ads")->AddComponent<AdsManagerMono>()->adsManager = &DataAssets::Get<AdsManager>();
    // One frame lets the component start the manager, which loads its settings; minInterWin is
    // read just after.
    Step();
    // Past the levels that show no interstitial, unless a test says otherwise.
    DataAssets::Get<PlayerData>().CurrentWin = ads->minInterWin;
  }

  StandInAdNetwork& StandIn() { return dynamic_cast<StandInAdNetwork&>(ads->Network()); }
  // AtSecond(30) is START_MS + 30,000 ms. Times are counted from the start, not from the previous
  // call, and the long long factor keeps the product in 64 bits.
  void AtSecond(int seconds) { nowMs = START_MS + seconds * 1000LL; }

  AdsManager* ads = nullptr;
  std::int64_t nowMs = START_MS;
};

TEST_F(AdsManagerTest, StartsFromTheShippedSettingsWithoutErrors) {
  EXPECT_TRUE(Logs().Contains("ADS_MANAGER: Initialize start"));
  EXPECT_TRUE(Logs().Errors().empty());
  EXPECT_EQ(ads->adsCooldown, 30);
  EXPECT_FLOAT_EQ(ads->rvClickCooldown, 3);
  EXPECT_FALSE(StandIn().failRewarded);
}

TEST_F(AdsManagerTest, RewardedLockHoldsForThreeSecondsOfFrames) {
  StandIn().autoClose = false;  // the video stays on screen, so only the lock decides
  RewardScreen first{*ads, AdPlacement::revive};
  RewardScreen second{*ads, AdPlacement::offline_coins_x2};
  ASSERT_TRUE(first.Click());

  StepSeconds(1);
  EXPECT_FALSE(ads->IsRewardedAdsAvailable());
  // This screen is not busy itself, so the refusal can only come from the manager's lock.
  EXPECT_FALSE(second.Click());
  // 1 s and 1.9 s make 2.9 s, just inside the 3 s lock; the 0.15 s that follow bring it to 3.05 s,
  // just past it.
  StepSeconds(1.9f);
  EXPECT_FALSE(ads->IsRewardedAdsAvailable());
  StepSeconds(0.15f);
  EXPECT_TRUE(ads->IsRewardedAdsAvailable());
  EXPECT_TRUE(first.heard.empty());
}

TEST_F(AdsManagerTest, EarnedRewardEndsTheLockAtOnce) {
  RewardScreen screen{*ads, AdPlacement::fortune_wheel_spin};
  ASSERT_TRUE(screen.Click());
  EXPECT_TRUE(screen.heard.empty()) << "answered from inside the click";
  Step();
  EXPECT_EQ(screen.heard, std::vector<bool>{true});
  // Only one frame has passed, far less than 3 s, so it was the reward that ended the lock.
  EXPECT_TRUE(ads->IsRewardedAdsAvailable());
  EXPECT_EQ(StandIn().ShownPlacement(), AdPlacement::fortune_wheel_spin);
}

TEST_F(AdsManagerTest, EveryRequestGetsExactlyOneAnswer) {
  struct Case {
    const char* name;
    bool fail;
    bool autoClose;
    // Closing after 1 s cuts the countdown short, which gives no reward and one skip. After 5.2 s
    // the countdown is over, so the same Close earns the reward.
    float closeAfter;  // seconds before the player closes the video; < 0: never
    bool earned;
    int skipped;
  };
  const Case cases[] = {
      {"rewarded at once", false, true, -1, true, 0},
      {"network fails", true, true, -1, false, 0},
      {"network fails with the window up", true, false, -1, false, 0},
      {"closed before the countdown", false, false, 1, false, 1},
      {"watched to the end", false, false, 5.2f, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads->Initialize();
    StandIn().failRewarded = c.fail;
    StandIn().autoClose = c.autoClose;
    int skipped = 0;
    ads->RewardedAdsSkipped = [&] { ++skipped; };
    RewardScreen screen{*ads, AdPlacement::revive};
    ASSERT_TRUE(screen.Click());
    if (c.closeAfter >= 0) {
      StepSeconds(c.closeAfter);
      StandIn().Close();
    }
    // Runs on well past the answer, so a second one would show up in the list.
    StepSeconds(6);
    EXPECT_EQ(screen.heard, std::vector<bool>{c.earned});
    EXPECT_FALSE(screen.busy);
    EXPECT_FALSE(ads->RewardedAdsDidFinish);
    EXPECT_EQ(skipped, c.skipped);
    // The callback refers to a local of this row, so it is removed before that local goes away.
    ads->RewardedAdsSkipped = nullptr;
  }
}

TEST_F(AdsManagerTest, RequestRefusedByTheLockIsStillAnsweredOnce) {
  StandIn().autoClose = false;
  RewardScreen screen{*ads, AdPlacement::revive};
  ASSERT_TRUE(screen.Click());
  Step();
  StandIn().Close();  // closed early: no reward, so the lock keeps running
  ASSERT_EQ(screen.heard, std::vector<bool>{false});
  ASSERT_FALSE(ads->IsRewardedAdsAvailable());

  // A screen that skips the availability check must not stay busy for ever.
  std::vector<bool> heard;
  // Installed directly, without asking IsRewardedAdsAvailable first as RewardScreen does.
  ads->RewardedAdsDidFinish = [&](bool earned) {
    ads->RewardedAdsDidFinish = nullptr;
    heard.push_back(earned);
  };
  ads->ShowRewarded();
  // The refusal, too, is not given from inside the call, so a caller that sets its busy flag
  // afterwards is not left waiting.
  EXPECT_TRUE(heard.empty());
  Step(10);
  EXPECT_EQ(heard, std::vector<bool>{false});
  // Still the one video of the first click: the refused request was answered without showing
  // another.
  EXPECT_EQ(StandIn().RewardedShownCount(), 1);
}

TEST_F(AdsManagerTest, SecondRequesterReplacesTheFirstHandler) {
  StandIn().autoClose = false;
  RewardScreen first{*ads, AdPlacement::revive};
  RewardScreen second{*ads, AdPlacement::fortune_wheel_spin};
  ASSERT_TRUE(first.Click());
  StepSeconds(3.1f);  // the lock is over while the first video is still up
  ASSERT_TRUE(second.Click());
  // With the 3.1 s before it the video has now been up for 5.1 s, enough to earn the reward when
  // it closes.
  StepSeconds(2);
  StandIn().Close();
  Step(5);

  EXPECT_TRUE(first.heard.empty());
  // The second click showed no new video; its handler took over the one already on screen and got
  // that reward.
  EXPECT_EQ(second.heard, std::vector<bool>{true});
  EXPECT_EQ(StandIn().RewardedShownCount(), 1);
  // The reward came after the handler cleared itself: a late close reaches nobody.
  ads->OnRewardedClose();
  EXPECT_EQ(second.heard, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, InterstitialWaitsForTheCooldown) {
  int closed = 0;
  ads->OnInterstitialClose = [&] { ++closed; };
  // Starts the cooldown at the present time, so second 29 is too early and second 30 is the first
  // that counts.
  ads->Initialize();

  AtSecond(29);
  ads->TryToShowInterstitial();
  EXPECT_EQ(StandIn().InterstitialShownCount(), 0);
  AtSecond(30);
  ads->TryToShowInterstitial();
  EXPECT_EQ(StandIn().InterstitialShownCount(), 1);
  Step();
  EXPECT_EQ(closed, 1);

  // The last one was shown at second 30, so the next may come at 60.
  AtSecond(59);  // a shown interstitial starts the wait again
  ads->TryToShowInterstitial();
  EXPECT_EQ(StandIn().InterstitialShownCount(), 1);

  AtSecond(100);
  ads->OnRewardedReward();  // so does an earned reward
  // 99 s have passed since the last interstitial, so only the reward at second 100 can be holding
  // this one back until 130.
  AtSecond(129);
  ads->TryToShowInterstitial();
  EXPECT_EQ(StandIn().InterstitialShownCount(), 1);
  AtSecond(130);
  ads->TryToShowInterstitial();
  EXPECT_EQ(StandIn().InterstitialShownCount(), 2);
}

TEST_F(AdsManagerTest, InterstitialWaitsForItsLevelAndNeverInterruptsTheTutorial) {
  const struct {
    int level;
    bool tutorial;
    bool shown;
  } cases[] = {{1, false, false}, {19, false, false}, {20, true, false}, {20, false, true}, {45, false, true}};
  // The limit is inclusive: level 19 shows nothing and level 20 does, unless the tutorial is
  // running.
  ads->minInterWin = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.tutorial ? ", tutorial" : ""));
    DataAssets::Get<PlayerData>().CurrentWin = c.level;
    ads->Initialize();
    // Initialize has just started the cooldown again, so the clock has to jump past it or no row
    // could show an ad.
    nowMs += 100'000;  // the cooldown is long over
    const int before = StandIn().InterstitialShownCount();
    ads->TryToShowInterstitial(c.tutorial);
    EXPECT_EQ(StandIn().InterstitialShownCount() - before, c.shown ? 1 : 0);
    // Lets the interstitial close before the next row asks for one.
    Step();
  }
  // The level is read from the profile the manager was given.
  PlayerData own;
  // The shared profile is still at level 45 from the last row, so an ad here would mean the
  // manager had read the wrong profile.
  own.CurrentWin = 1;
  ads->playerData = &own;
  nowMs += 100'000;
  ads->TryToShowInterstitial();
  EXPECT_FALSE(StandIn().IsShowingInterstitial());
}

TEST_F(AdsManagerTest, AnAdThePlayerMustClosePausesTheGameAndGivesBackItsState) {
  StandIn().autoClose = false;
  // A value other than 1 tells giving back the old speed apart from simply resetting it to normal.
  Time::SetTimeScale(0.5f);
  AudioListener::SetPause(false);
  std::vector<bool> heard;
  ads->RewardedAdsDidFinish = [&](bool earned) {
    heard.push_back(earned);
    // The order matters: time is restored before the handler runs, not after it.
    EXPECT_EQ(Time::TimeScale(), 0.5f) << "the screen hears the answer with the game running";
  };
  ads->ShowRewarded();
  EXPECT_TRUE(ads->IsPausedByAds());
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(AudioListener::IsPaused());
  Step();
  // Regaining focus normally sets the time scale to 1; while an ad holds the game it must leave
  // the pause alone.
  AdsManager::OnAppFocus(true);
  EXPECT_EQ(Time::TimeScale(), 0);
  StandIn().Close();
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_FALSE(ads->IsPausedByAds());
  EXPECT_EQ(Time::TimeScale(), 0.5f);
  EXPECT_FALSE(AudioListener::IsPaused());

  // Headless, an answer on the next frame holds nothing.
  StandIn().autoClose = true;
  // Far past the 30 s cooldown, so the interstitial is sure to be allowed.
  AtSecond(1000);
  ads->TryToShowInterstitial();
  EXPECT_TRUE(StandIn().IsShowingInterstitial());
  EXPECT_FALSE(ads->IsPausedByAds());
}

TEST_F(AdsManagerTest, NeverStartedManagerDoesNotBlockInterstitials) {
  AdsManager fresh;
  fresh.SetTimeSource([this] { return nowMs; });
  // Initialize was never called, so no cooldown has begun and the first request goes through at
  // once.
  fresh.TryToShowInterstitial();
  EXPECT_EQ(dynamic_cast<StandInAdNetwork&>(fresh.Network()).InterstitialShownCount(), 1);
}

TEST_F(AdsManagerTest, RegainingFocusRestoresTimeScaleAndSound) {
  Time::SetTimeScale(0);
  AudioListener::SetPause(true);
  // Losing focus changes nothing; the reset to normal speed and sound happens only on the way
  // back, when no ad is holding the game.
  AdsManager::OnAppFocus(false);
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(AudioListener::IsPaused());
  AdsManager::OnAppFocus(true);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(AdsManagerTest, MissingSettingsFileKeepsTheDefaults) {
  AdsManager fresh;
  fresh.LoadSettings("no_such_ads_settings.json");
  EXPECT_EQ(fresh.adsCooldown, 30);
  EXPECT_FLOAT_EQ(fresh.rvClickCooldown, 3);
  // The missing file is reported once, and loading goes on with the values the manager was built
  // with.
  EXPECT_EQ(Logs().Errors().size(), 1u);
}

}  // namespace
}  // namespace ow::game
