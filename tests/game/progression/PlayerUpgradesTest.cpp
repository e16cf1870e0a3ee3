/*
 * Drives the real upgrades screen, from a click on a skill to the coins, the saved level and the
 * labels. Open() fills the profile, shows the screen and steps a frame; the tests then click and
 * read back the profile and the active objects. A level costs the price entry one past the current
 * level, and an entry that is 0 or outside the table counts as the maximum. Buying also refreshes
 * the alarm mark and, for CoinsMiner, the rate of the shared offline counter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Text.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/context/TextKeys.h"
#include "game/localization/LocalizationLoader.h"
#include "game/offline/PlayerOfflineCoins.h"
#include "game/progression/PlayerUpgradeButton.h"
#include "game/progression/PlayerUpgradesScreen.h"
#include "game/progression/PlayerUpgradesUI.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace ow::game {
namespace {

// Stands before a price but after an offline income.
constexpr const char* COIN = "<sprite name=\"coin_o\">";

// The real upgrades screen over a skill table of eleven prices, 100 to 1100, and a mark
// standing in for the lobby's.
class PlayerUpgradesTest : public test::ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    PlayerSkillsData& skills = DataAssets::Get<PlayerSkillsData>();
    // Entry L is the price of reaching level L, so entry 0 is not charged and level 10 is the top.
    skills.prices = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1100};
    skills.luck = {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30};
    skills.crit = {0, 5};  // shorter than the prices
    skills.goldRush = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
    skills.luckyMerge = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
    // Tenths of a coin per second: 5 is shown as 0.5.
    skills.coinsMiner = {5, 7, 10, 15, 20, 30, 40, 55, 70, 90, 110};
    mark = GameObject::Create("Mark");
    screen = PlayerUpgradesScreen::Build(*canvas, GameContext::Of(GetEngine()));
    screen->alarmMark = mark;
  }
  PlayerData& Open(std::vector<int> upgrades, int coins) {
    PlayerData& profile = LoadProfile(2, coins);  // loads once per test
    // A second call in the same test gets the profile already loaded, so the coins have to be set
    // by hand. Both fields are filled before Show(), which draws from them.
    profile.Coins = coins;
    profile.Upgrades = std::move(upgrades);
    screen->Show();
    Step();
    return profile;
  }
  // Works while the screen's buttons are in the order of the SkillType values.
  PlayerUpgradeButton& Button(SkillType skill) { return *screen->buttons[static_cast<size_t>(skill)]; }
  // Also checks that exactly one of the two looks is active, so each caller tests that as well.
  bool IsMax(SkillType skill) {
    PlayerUpgradeButton& b = Button(skill);
    EXPECT_NE(b.maxLabel->ActiveSelf(), b.upgradeRoot->ActiveSelf());
    return b.maxLabel->ActiveSelf();
  }
  // The first state is the affordable look, and again exactly one of the two may be active.
  bool Affordable(SkillType skill) {
    PlayerUpgradeButton& b = Button(skill);
    EXPECT_NE(b.states[0]->ActiveSelf(), b.states[1]->ActiveSelf());
    return b.states[0]->ActiveSelf();
  }
  std::string Price(SkillType skill) { return Button(skill).priceLabel->GetText(); }

  PlayerUpgradesUI* screen = nullptr;
  GameObject* mark = nullptr;
};

// Level 4 pays entry 5, which is 500. Levels 10 and 12 have no next entry, and -1 leads to entry
// 0, whose price of 0 means the maximum. The largest int is there because adding 1 to it would
// overflow. In all of these a click must change neither level nor coins.
TEST_F(PlayerUpgradesTest, TheNextLevelCostsTheTableEntryAfterTheCurrentLevel) {
  struct Case {
    int level;
    int price;  // 0: the maximum look
  };
  for (Case c : {Case{0, 100}, Case{4, 500}, Case{9, 1100}, Case{10, 0}, Case{12, 0}, Case{-1, 0},
                 Case{std::numeric_limits<int>::max(), 0}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    PlayerData& profile = Open({c.level, 0, 0, 0, 0}, 5000);
    EXPECT_EQ(IsMax(SkillType::LuckyPickaxe), c.price == 0);
    if (c.price > 0) {
      EXPECT_EQ(Price(SkillType::LuckyPickaxe), COIN + std::to_string(c.price));
    }
    screen->OnUpgradeButtonClick(SkillType::LuckyPickaxe);
    EXPECT_EQ(profile.Upgrades[0], c.price > 0 ? c.level + 1 : c.level);
    EXPECT_EQ(profile.Coins, 5000 - c.price);
  }
}

// At level 1 the next entry is the 0, so the skill looks finished although a 300 follows. Crit at
// level 0 still asks 100, more than the 50 coins held.
TEST_F(PlayerUpgradesTest, AFreeEntryInThePricesIsTheMaximumAndBuysNothing) {
  DataAssets::Get<PlayerSkillsData>().prices = {0, 100, 0, 300};
  PlayerData& profile = Open({1, 0, 0, 0, 0}, 50);
  EXPECT_TRUE(IsMax(SkillType::LuckyPickaxe));
  EXPECT_FALSE(IsMax(SkillType::Crit));
  screen->OnUpgradeButtonClick(SkillType::LuckyPickaxe);
  EXPECT_EQ(profile.Upgrades[0], 1);
  EXPECT_EQ(profile.Coins, 50);
  // Nothing else is affordable, and a free level does not count as one.
  screen->UpdateMark();
  EXPECT_FALSE(mark->ActiveSelf());
}

// "Now" is the table entry at the level and "next" the one after it; an index past the end reads
// as 0. Crit has two entries, so level 1 shows 5% and then 0%. CoinsMiner at level 10 reads 110
// tenths, shown as 11.0.
TEST_F(PlayerUpgradesTest, ValuesNowAndNextFollowTheSkillTables) {
  struct Case {
    SkillType skill;
    int level;
    const char* now;
    const char* next;
  };
  const std::string coin = COIN;
  const Case cases[] = {
      {SkillType::LuckyPickaxe, 0, "0%", "3%"}, {SkillType::LuckyPickaxe, 9, "27%", "30%"},
      {SkillType::Crit, 1, "5%", "0%"},  // the table ends before the prices do
      {SkillType::Crit, 3, "0%", "0%"},         {SkillType::GoldRush, 2, "4%", "6%"},
      {SkillType::CoinsMiner, 0, "0.5", "0.7"}, {SkillType::CoinsMiner, 10, "11.0", "0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.skill)) + " at " + std::to_string(c.level));
    std::vector<int> upgrades(5, 0);
    upgrades[static_cast<size_t>(c.skill)] = c.level;
    Open(upgrades, 0);
    PlayerUpgradeButton& b = Button(c.skill);
    const std::string suffix = c.skill == SkillType::CoinsMiner ? coin : "";
    EXPECT_EQ(b.levelLabel->GetText(), c.now + suffix);
    EXPECT_EQ(b.vFromLabel->GetText(), c.now + suffix);
    EXPECT_EQ(b.vToLabel->GetText(), c.next + suffix);
  }
}

// German and Russian normally write a decimal comma, and Arabic and Hindi have digits of their
// own. The label must show none of this.
TEST_F(PlayerUpgradesTest, OfflineIncomeShowsOneDecimalWithAPointInEveryLanguage) {
  for (const char* language : {"de", "ru", "ar", "hi"}) {
    SCOPED_TRACE(language);
    LocalizationLoader::LoadLanguage(language);
    Open({0, 0, 0, 0, 0}, 0);
    EXPECT_EQ(Button(SkillType::CoinsMiner).vFromLabel->GetText(), std::string("0.5") + COIN);
    EXPECT_EQ(Button(SkillType::CoinsMiner).vToLabel->GetText(), std::string("0.7") + COIN);
  }
  // The language outlives the loop, so English is put back. The checks above are EXPECTs, which do
  // not leave the test early, so this line is reached even if one fails.
  LocalizationLoader::LoadLanguage("en");
}

TEST_F(PlayerUpgradesTest, AnOfflineIncomeLevelReratesThePendingPotAtOnce) {
  PlayerData& profile = Open({0, 0, 0, 0, 0}, 1000);
  PlayerOfflineCoins& offline = DataAssets::Get<PlayerOfflineCoins>();
  const std::int64_t now = PlayerOfflineCoins::GetCurrentTime();
  PreferencesStore::Instance().SetString(TextKeys::PREFS_GAME_START_TIME, std::to_string(now - 60));
  offline.Init();
  EXPECT_FLOAT_EQ(offline.GetRewardPerSecond(), 0.5f);
  EXPECT_EQ(offline.GetOfflineReward(), 30);
  screen->OnUpgradeButtonClick(SkillType::CoinsMiner);
  EXPECT_EQ(profile.Upgrades[4], 1);
  EXPECT_FLOAT_EQ(offline.GetRewardPerSecond(), 0.7f);
  EXPECT_EQ(offline.GetMaxReward(), 70);
  // 60 s × 0.7 = 42. The upper bound of 43 allows for the clock moving on by a second: 61 × 0.7 =
  // 42.7, which rounds to 43.
  EXPECT_GE(offline.GetOfflineReward(), 42);  // the same minute at the new rate
  EXPECT_LE(offline.GetOfflineReward(), 43);
  // Another skill must leave the offline rate alone.
  screen->OnUpgradeButtonClick(SkillType::Crit);
  EXPECT_FLOAT_EQ(offline.GetRewardPerSecond(), 0.7f);
}

// Crit goes from level 2 to 3 for entry 3, exactly the 300 coins held, so the comparison must
// include equality. The level after that costs 400, which the 399 at the end just misses.
TEST_F(PlayerUpgradesTest, CoinsEqualToThePriceBuyTheLevelAndItIsCommitted) {
  PlayerData& profile = Open({0, 2, 0, 0, 0}, 300);
  EXPECT_TRUE(Affordable(SkillType::Crit));
  screen->UpdateMark();
  EXPECT_TRUE(mark->ActiveSelf());
  EXPECT_FALSE(screen->congratsFx->ActiveSelf());

  Button(SkillType::Crit).OnButtonClick();
  EXPECT_EQ(profile.Coins, 0);
  EXPECT_EQ(profile.Upgrades, (std::vector<int>{0, 3, 0, 0, 0}));
  EXPECT_TRUE(screen->congratsFx->ActiveSelf());
  // The test did not call UpdateMark() again, so the purchase itself must have refreshed the mark.
  EXPECT_FALSE(mark->ActiveSelf());
  for (int skill = 0; skill < 5; ++skill) EXPECT_FALSE(Affordable(static_cast<SkillType>(skill))) << skill;
  {
    // A second store opened on the same folder sees what is on disk. The test has flushed nothing,
    // so the purchase must have committed both values itself.
    PreferencesStore disk(DataDir());  // what a crash right now would leave
    EXPECT_EQ(disk.GetString(TextKeys::PREFS_UPGRADES, ""), "0_3_0_0_0");
    EXPECT_EQ(disk.GetInt(TextKeys::PREFS_COINS, -1), 0);
  }

  // One coin short: nothing happens.
  profile.Coins = 399;
  screen->OnUpgradeButtonClick(SkillType::Crit);
  EXPECT_EQ(profile.Coins, 399);
  EXPECT_EQ(profile.Upgrades[1], 3);
}

TEST_F(PlayerUpgradesTest, TheMarkShowsWhileTheCheapestNextLevelIsAffordable) {
  struct Case {
    int coins;
    bool shown;
  };
  // The cheapest next level is the first one, 100, of the skills not yet upgraded.
  for (Case c : {Case{99, false}, Case{100, true}, Case{5000, true}}) {
    // The next levels cost 400, 300, 100, 200 and 100, so the mark turns on at 100 coins and not
    // at 99.
    Open({3, 2, 0, 1, 0}, c.coins);
    screen->UpdateMark();
    EXPECT_EQ(mark->ActiveSelf(), c.shown) << c.coins;
  }
  // Every skill maxed: nothing to buy, whatever the coins.
  Open({10, 10, 10, 10, 10}, 100000);
  screen->UpdateMark();
  EXPECT_FALSE(mark->ActiveSelf());
}

// The button passes its click to its owner. With none set, the click must do nothing rather than
// fail; once the owner is set, the same button buys the first GoldRush level, held at index 2.
TEST_F(PlayerUpgradesTest, AButtonWithoutItsScreenBuysNothing) {
  PlayerData& profile = LoadProfile(2, 1000);
  GameObject* loose = GameObject::Create("Loose");
  auto* button = loose->AddComponent<PlayerUpgradeButton>();
  button->skillType = SkillType::GoldRush;
  button->OnButtonClick();
  EXPECT_EQ(profile.Upgrades[2], 0);
  button->SetOwner(screen);
  button->OnButtonClick();
  EXPECT_EQ(profile.Upgrades[2], 1);
}

}  // namespace
}  // namespace ow::game
