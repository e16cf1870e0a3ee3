/*
 * Tests the coins that pile up while the game is closed: a rate per second times the seconds since
 * a stored time, rounded and capped. The first fixture loads a profile, writes the stored time and
 * then calls Init(), in that order, because Init() works from both. The second adds the lobby's
 * button and dialog, which read the pot from the shared counter on physics steps. The date moves
 * just when a test moves it, so stepping frames plays animations without adding coins.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Text.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/context/TextKeys.h"
#include "game/core/profile/DateTimeUtils.h"
#include "game/offline/OfflineCoinsBuilder.h"
#include "game/offline/OfflineCoinsButton.h"
#include "game/offline/OfflineCoinsDialog.h"
#include "game/offline/PlayerOfflineCoins.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsManagerMono.h"
#include "game/services/StandInAdNetwork.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace ow::game {
namespace {

// Follows the amount on the button and in the dialog.
constexpr const char* COIN = "<sprite name=\"coin_o\">";
// 2027-01-01 12:00 UTC.
const WallClock::Date NOON{std::chrono::milliseconds{1'798'804'800'000}};
constexpr const char* BAD_TIME = "PlayerOfflineCoins: stored time is not a positive number, treated as a first start";

// A profile on level 2 with a CoinsMiner table whose level L gives the value VALUES[L]
// (tenths of a coin per second), the date held still at NOON and moved by hand.
class OfflineCoinsTest : public test::ProgressionFixture {
 protected:
  static constexpr int HALF_A_COIN = 5;  // level 0: 0.5 coins a second

  void SetUp() override {
    // The date goes first, so that whatever the base SetUp() does already happens at NOON.
    SetDate(NOON);
    ProgressionFixture::SetUp();
    DataAssets::Get<PlayerSkillsData>().coinsMiner = {HALF_A_COIN, 0, 10, 7};
    GameObject::Create("Ads")->AddComponent<AdsManagerMono>()->adsManager = &DataAssets::Get<AdsManager>();
  }

  // Looked up at each call, so a test that has gone through Reopen() does not work on a reference
  // from before the restart.
  PlayerOfflineCoins& Coins() { return DataAssets::Get<PlayerOfflineCoins>(); }
  // A fresh start of the game over the same saves.
  void Reopen() {
    Restart();
    OpenEmptyScene();
    DiggingCatalogues::LoadAll(GameContext::Of(GetEngine()));
    // The table is set again after LoadAll(), as in SetUp(), so that the rates are the same on
    // both sides of the restart.
    DataAssets::Get<PlayerSkillsData>().coinsMiner = {HALF_A_COIN, 0, 10, 7};
  }
  // Whole seconds, the unit of the stored time; the division drops the milliseconds.
  static std::int64_t NowSeconds() { return DateTimeUtils::ToMillisFrom0001(DateTimeUtils::Now()) / 1000; }
  // Moves add up, since each starts from the date then in force: -600 followed by 609 ends 9
  // seconds ahead. A negative number sets the clock back.
  void MoveClock(std::int64_t seconds) { SetDate(DateTimeUtils::Now() + std::chrono::seconds{seconds}); }
  // The profile loaded with `coinsMinerLevel`, the last collection `secondsAgo` seconds
  // back (stored), and the counter started.
  PlayerOfflineCoins& Start(int coinsMinerLevel, std::int64_t secondsAgo, int coins = 100,
                            PlayerOfflineCoins* counter = nullptr) {
    PlayerData& profile = LoadProfile(2, coins);
    // Index 4 is the CoinsMiner level; the other skills stay at 0.
    profile.Upgrades = {0, 0, 0, 0, coinsMinerLevel};
    // A negative `secondsAgo` puts the stored time in the future, as after a clock set back.
    PreferencesStore::Instance().SetString(TextKeys::PREFS_GAME_START_TIME, std::to_string(NowSeconds() - secondsAgo));
    // Without a counter of its own the caller gets the shared asset. A test that loops over stored
    // times must pass a fresh one, or Init() would keep the first time it read.
    PlayerOfflineCoins& started = counter ? *counter : Coins();
    started.Init();
    return started;
  }
  // An absent key reads as "", which fails a comparison with a number instead of stopping the
  // test.
  std::string Committed(const char* key) { return PreferencesStore::Instance().ValueText(key, true).value_or(""); }
};

// The table counts tenths, so level 0 with 5 earns 0.5 a second, and in these cases the cap is the
// income of 100 seconds. Halves go to the even neighbour: 25 s give 12.5 and pay 12, 27 s give
// 13.5 and pay 14. The cap limits just the upper side: 100 s in the future give -50.
TEST_F(OfflineCoinsTest, ThePotIsTheRateTimesTheTimeAwayRoundedAndCapped) {
  struct Case {
    const char* name;
    int level;
    std::int64_t secondsAgo;
    float rate;
    int cap;
    int pot;
  };
  const Case cases[] = {
      {"capped: 1000 s at 0.5 a second", 0, 1000, 0.5f, 50, 50},
      {"12.5 rounds to the even 12", 0, 25, 0.5f, 50, 12},
      {"13.5 rounds to the even 14", 0, 27, 0.5f, 50, 14},
      {"just collected", 0, 0, 0.5f, 50, 0},
      {"no offline income at all", 1, 1000, 0, 0, 0},
      {"0.7 a second", 3, 30, 0.7f, 70, 21},
      {"the clock set back before the collection", 0, -100, 0.5f, 50, -50},
      {"years away", 2, 400'000'000, 1, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerOfflineCoins fresh;  // the timestamp is read once per counter
    PlayerOfflineCoins& coins = Start(c.level, c.secondsAgo, 100, &fresh);
    // A rate such as 0.7 has no exact float form, so the comparison allows for rounding.
    EXPECT_FLOAT_EQ(coins.GetRewardPerSecond(), c.rate);
    EXPECT_EQ(coins.GetMaxReward(), c.cap);
    EXPECT_EQ(coins.GetOfflineReward(), c.pot);
  }
}

// Without a usable time, Init() stores the present minus `defaultReward` seconds. At one coin a
// second the pot is then exactly `defaultReward`. A missing key is a normal first start and logs
// nothing, while text that is not a positive whole number logs one error. A fraction is refused as
// a whole, not cut down to its whole part.
TEST_F(OfflineCoinsTest, AFirstStartOrABadStoredTimeLeavesAboutTheDefaultReward) {
  struct Case {
    const char* name;
    const char* stored;  // null: no key
    bool error;
  };
  const Case cases[] = {{"no key", nullptr, false},
                        {"not a number", "soon", true},
                        {"zero", "0", true},
                        {"negative", "-63934573327", true},
                        {"a fraction", "63934573327.5", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData& profile = LoadProfile(2, 100);
    profile.Upgrades = {0, 0, 0, 0, 2};  // one coin a second, so the pot is the default
    if (c.stored)
      PreferencesStore::Instance().SetString(TextKeys::PREFS_GAME_START_TIME, c.stored);
    else
      PreferencesStore::Instance().DeleteKey(TextKeys::PREFS_GAME_START_TIME);
    PlayerOfflineCoins coins;
    coins.Init();
    EXPECT_EQ(coins.LastSeconds(), NowSeconds() - coins.defaultReward);
    EXPECT_EQ(coins.GetOfflineReward(), coins.defaultReward);
    // The replacement time is written back, so the next start counts on from it rather than
    // granting the default again.
    EXPECT_EQ(Committed(TextKeys::PREFS_GAME_START_TIME), std::to_string(coins.LastSeconds()));
    EXPECT_EQ(Logs().Errors().size(), c.error ? 1u : 0u);
    if (c.error) {
      EXPECT_EQ(Logs().Errors()[0], BAD_TIME);
    }
    // The error count above is per case, so the lines of this one must go before the next.
    Logs().Clear();
  }
}

TEST_F(OfflineCoinsTest, TheStoredTimeIsReadOncePerRunAndSurvivesARestart) {
  PlayerOfflineCoins& coins = Start(0, 40);
  const std::int64_t last = coins.LastSeconds();
  // 5 is a valid time, so a second read would be accepted and fill the pot to its cap. That makes
  // an unwanted read visible.
  PreferencesStore::Instance().SetString(TextKeys::PREFS_GAME_START_TIME, "5");
  coins.Init();  // the lobby built again after a level
  EXPECT_EQ(coins.LastSeconds(), last);
  EXPECT_EQ(coins.GetOfflineReward(), 20);

  // The true time replaces the 5 and is flushed before the restart, because the new run takes it
  // from the saves.
  PreferencesStore::Instance().SetString(TextKeys::PREFS_GAME_START_TIME, std::to_string(last));
  PreferencesStore::Instance().Flush();
  Reopen();
  MoveClock(60);  // the game was closed for a minute
  LoadProfile(2, 100);
  Coins().Init();
  EXPECT_EQ(Coins().LastSeconds(), last);
  // 40 s before the restart and 60 s after it make 100 s, and at 0.5 that is 50.
  EXPECT_EQ(Coins().GetOfflineReward(), 50);
}

// The counter keeps its own copy of the rate, so a changed upgrade level has no effect until
// UpdateRewardPerSecond(). From then on the new rate covers the time already waited: 40 s at 1 a
// second give 40, not 20 plus later income. The cap rises with it, from 50 to 100.
TEST_F(OfflineCoinsTest, ARaisedRateAppliesToTheWholePendingTime) {
  PlayerOfflineCoins& coins = Start(0, 40);
  EXPECT_EQ(coins.GetOfflineReward(), 20);
  DataAssets::Get<PlayerData>().Upgrades[4] = 2;
  EXPECT_EQ(coins.GetOfflineReward(), 20) << "until the rate is updated";
  coins.UpdateRewardPerSecond();
  EXPECT_EQ(coins.GetOfflineReward(), 40);
  EXPECT_EQ(coins.GetMaxReward(), 100);
}

// The lobby's button and its dialog, as the lobby builds them.
class OfflineCoinsDialogTest : public OfflineCoinsTest {
 protected:
  // Call Start() first: the closing Tick() already shows the pot on the button. The dialog is
  // built before the button because the button is handed a pointer to it.
  void Build() {
    GameContext& context = GameContext::Of(GetEngine());
    dialog = OfflineCoinsBuilder::BuildDialog(*canvas, context, nullptr);
    GameObject* object = GameObject::Create("OfflineCoinsButton", canvas);
    button = OfflineCoinsBuilder::DressButton(*object, context, dialog);
    Tick();
  }
  // Enough frames for a physics step, where the pot is read.
  void Tick() { Step(2); }
  // A cast to a reference throws if the network is some other type, so a wrong setup fails here
  // and not in a later check.
  StandInAdNetwork& StandIn() { return dynamic_cast<StandInAdNetwork&>(DataAssets::Get<AdsManager>().Network()); }
  bool Open() const { return dialog->GetGameObject().ActiveSelf(); }

  // Both are null until Build() has run.
  OfflineCoinsDialog* dialog = nullptr;
  OfflineCoinsButton* button = nullptr;
};

TEST_F(OfflineCoinsDialogTest, CollectingPaysThePotAndRestartsItInOneCommit) {
  Start(0, 1000, 100);
  Build();
  EXPECT_EQ(button->valueLabel->GetText(), std::string("50") + COIN);
  button->OnButtonClick();
  ASSERT_TRUE(Open());
  EXPECT_EQ(dialog->coinsValue->GetText(), std::string("+50") + COIN);
  EXPECT_EQ(dialog->title->GetText(), "Mining 0.5 coins/sec, up to 50");

  // Every commit holds both or neither: a kill between two could pay the pot again.
  std::vector<std::pair<std::string, std::string>> commits;
  // The observer writes to a local vector by reference, so it has to be removed before the test
  // returns. Commits reported as false are skipped.
  PreferencesStore::Instance().SetCommitObserver([&](bool committed) {
    if (committed) commits.emplace_back(Committed(TextKeys::PREFS_COINS), Committed(TextKeys::PREFS_GAME_START_TIME));
  });
  dialog->OnClaimButtonClick();
  dialog->OnClaimButtonClick();  // busy: ignored
  dialog->OnCloseButtonClick();  // busy: ignored
  PreferencesStore::Instance().SetCommitObserver(nullptr);
  // Two entries here would mean that the coins and the time went out separately, or that the
  // second click was not ignored.
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits[0].first, "150");
  EXPECT_EQ(commits[0].second, std::to_string(NowSeconds()));
  EXPECT_EQ(DataAssets::Get<PlayerData>().Coins, 150);
  EXPECT_EQ(Coins().GetOfflineReward(), 0);

  // Ten seconds make a new pot of 5 while the dialog still shows the 50 being paid. The button
  // shows the 5 once the dialog has closed.
  MoveClock(10);
  Tick();
  EXPECT_EQ(dialog->coinsValue->GetText(), std::string("+50") + COIN) << "the shown pot freezes while collecting";
  StepSeconds(dialog->claimRewardTime * 0.5f);
  EXPECT_TRUE(Open());
  // Half the time and then 0.6 of it add up to 1.1, so the end is clearly passed and no check
  // falls on the very frame of closing.
  StepSeconds(dialog->claimRewardTime * 0.6f);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(dialog->IsBusy());
  EXPECT_EQ(button->valueLabel->GetText(), std::string("5") + COIN);
}

TEST_F(OfflineCoinsDialogTest, DoublingPaysTwiceThePotOnlyAfterAWatchedVideo) {
  Start(0, 1000, 100);
  Build();
  button->OnButtonClick();
  // The first try fails: it must pay nothing, keep the pot at 50, and leave the dialog open and
  // ready for another try.
  StandIn().failRewarded = true;
  dialog->OnMultiplyRewardButtonClick();
  EXPECT_TRUE(dialog->IsBusy());
  dialog->OnCloseButtonClick();  // ignored while the video is on its way
  Step(2);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(dialog->IsBusy());
  EXPECT_EQ(DataAssets::Get<AdsManager>().CurrentAdPlacement, AdPlacement::offline_coins_x2);
  EXPECT_EQ(DataAssets::Get<PlayerData>().Coins, 100);
  EXPECT_EQ(Coins().GetOfflineReward(), 50);

  // Waits out the click cooldown, so that the second try is not refused for coming too soon.
  StepSeconds(DataAssets::Get<AdsManager>().rvClickCooldown);
  StandIn().failRewarded = false;
  dialog->OnMultiplyRewardButtonClick();
  Step(2);
  // The 100 at the start plus twice the pot of 50.
  EXPECT_EQ(DataAssets::Get<PlayerData>().Coins, 200);
  EXPECT_EQ(Committed(TextKeys::PREFS_COINS), "200");
  EXPECT_EQ(dialog->coinsValue->GetText(), std::string("+100") + COIN);
  // Checked while the animation runs; at the end of the test the scale must be back at 1.
  EXPECT_NE(dialog->coinsValue->GetTransform().LocalScale().x, 1) << "the doubled amount is punched";
  EXPECT_EQ(Coins().GetOfflineReward(), 0);
  StepSeconds(dialog->claimRewardTime + 0.1f);
  EXPECT_FALSE(Open());
  EXPECT_FLOAT_EQ(dialog->coinsValue->GetTransform().LocalScale().x, 1);
}

TEST_F(OfflineCoinsDialogTest, TheButtonRefusesWhileThePotIsNotAboveZero) {
  Start(0, 1, 100);  // half a coin rounds to 0
  Build();
  button->OnButtonClick();
  EXPECT_FALSE(Open());

  MoveClock(-600);  // the phone's clock set back: the pot goes below 0
  Tick();
  // The stored time was 1 s back and is now 599 s ahead: -599 × 0.5 = -299.5, which rounds to the
  // even -300. The label shows 0 instead, while Reward() keeps the negative number.
  EXPECT_EQ(Coins().GetOfflineReward(), -300);
  EXPECT_EQ(button->Reward(), -300);
  EXPECT_EQ(button->valueLabel->GetText(), std::string("0") + COIN);
  button->OnButtonClick();
  EXPECT_FALSE(Open());

  MoveClock(600 + 9);  // 10 s past the stored time
  Tick();
  button->OnButtonClick();
  EXPECT_TRUE(Open());
  EXPECT_EQ(dialog->Reward(), 5);
  dialog->OnCloseButtonClick();
  EXPECT_FALSE(Open());
  EXPECT_EQ(DataAssets::Get<PlayerData>().Coins, 100);
  EXPECT_EQ(Coins().GetOfflineReward(), 5) << "closing keeps the pot";
}

// The dialog opens on a pot of 50, then the clock goes back until the pot is below zero. The claim
// must take no coins away and must leave the stored time as it was, yet the dialog still closes in
// the usual time.
TEST_F(OfflineCoinsDialogTest, APotSetBackWhileTheDialogIsOpenPaysNothing) {
  const std::int64_t last = Start(0, 100, 100).LastSeconds();
  Build();
  button->OnButtonClick();
  MoveClock(-1000);
  Tick();
  EXPECT_LT(dialog->Reward(), 0);
  dialog->OnClaimButtonClick();
  EXPECT_EQ(DataAssets::Get<PlayerData>().Coins, 100);
  EXPECT_EQ(Coins().LastSeconds(), last);
  StepSeconds(dialog->claimRewardTime + 0.1f);
  EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace ow::game
