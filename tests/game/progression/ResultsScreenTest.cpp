#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/DiggerLevelViewGenerator.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/level/DigLevelController.h"
#include "game/level/LevelProgressUI.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/LevelCompletedScreen.h"
#include "game/progression/ProgressionScreens.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsManagerMono.h"
#include "game/services/AnalyticsService.h"
#include "game/services/StandInAdNetwork.h"
#include "game/ui/SceneFaderUI.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SmoothValueLabel.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace ow::game {
namespace {

// The raw pointers below borrow components of scene objects made in SetUp, so they are good only
// while that scene is open.
class ResultsScreenTest : public test::ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    GameObject::Create("Ads")->AddComponent<AdsManagerMono>()->adsManager = &DataAssets::Get<AdsManager>();
    // The level's layout without block objects: the controller only counts them.
    GameObject* levelObject = GameObject::Create("Level");
    GameObject* blocks = GameObject::Create("Blocks", &levelObject->GetTransform());
    blocks->SetActive(false);
    auto* generator = levelObject->AddComponent<DiggerLevelViewGenerator>();
    generator->levelRoot = blocks;
    generator->blocksDB = &DataAssets::Get<DiggerBlocksDB>();
    generator->gameBalance = &DataAssets::Get<DiggerGameBalance>();
    generator->blockTemplate = [](GameObject&, const BlockData&) {};
    level = levelObject->AddComponent<DigLevelController>();
    // The controller gets the same shared profile that Finish adds coins to, so what a test earns
    // is what the level and the screen see.
    level->playerData = &DataAssets::Get<PlayerData>();
    level->skillsData = &DataAssets::Get<PlayerSkillsData>();
    level->gameMessagesManager = &DataAssets::Get<ScreenNavigator>();

    GameObject* faderObject = GameObject::Create("Fader");
    fader = faderObject->AddComponent<SceneFaderUI>();
    fader->root = faderObject;
    // Counting instead of reloading keeps the scene and the pointers into it alive, so a test can
    // look at the screen after the fade.
    fader->reloadScene = [this] { ++reloads; };
    // The level and the fader must exist by now because the screen is handed both.
    screen = ProgressionScreens::BuildLevelCompleted(*canvas, GameContext::Of(GetEngine()), level, fader);
    screen->Init();
  }

  // Starts the level on a profile of `levelNumber` and `coins`, earns `earned` and digs
  // `dug` blocks, then ends it and shows the results.
  void Finish(bool win, int earned, int dug = 0) {
    PlayerData& profile = DataAssets::Get<PlayerData>();
    // A level that is already running is not started a second time, so a test can call Finish
    // again after a revive.
    if (!level->IsStarted()) level->OnGameStart();
    profile.AddCoins(earned, false);
    for (int i = 0; i < dug; ++i) level->OnBrickKill();
    level->OnLevelEnd(win ? LevelResultType::Complete : LevelResultType::NoAmmo, 0);
    screen->Show();
  }
  void Open(int levelNumber, int coins) {
    LoadProfile(levelNumber, coins);
    Step();  // the controller lays the level out
  }
  // The name and level of the last level event sent to analytics, as the events file
  // holds them.
  static std::string LastLevelEvent() {
    // A file that cannot be opened yields no lines, so the result is then the empty string, the
    // same as when no level event was sent.
    std::ifstream in(AnalyticsService::EventsFilePath());
    std::string found;
    for (std::string line; std::getline(in, line);) {
      const size_t name = line.find(R"("name":)");
      const size_t level = line.find(R"("level":)");
      if (name == std::string::npos || level == std::string::npos) continue;
      const size_t end = line.find(',', level);
      if (line.find("level_complete") != std::string::npos || line.find("level_fail") != std::string::npos)
        found = line.substr(name + 7, end - name - 6);
    }
    return found;
  }
  std::string CoinsShown() const { return screen->coinsLabel->GetText(); }
  bool Active(const Ref<GameObject>& o) const { return o->ActiveInHierarchy(); }
  // The cast is to a reference, so any other kind of network throws here instead of giving a null.
  StandInAdNetwork& StandIn() { return dynamic_cast<StandInAdNetwork&>(DataAssets::Get<AdsManager>().Network()); }

  DigLevelController* level = nullptr;
  SceneFaderUI* fader = nullptr;
  LevelCompletedScreen* screen = nullptr;
  int reloads = 0;
};

TEST_F(ResultsScreenTest, WinMovesToTheNextLevelOnceAndShowsTheCoinsItEarned) {
  Open(4, 100);
  PlayerData& profile = DataAssets::Get<PlayerData>();
  // Taken before the win, so the check below measures the one gain event this level adds, whatever
  // the count was.
  const int gains = profile.TotalCoinsGainedEvents;
  Finish(true, 35);

  EXPECT_EQ(profile.CurrentWin, 5) << "booked as the screen opens, before continue";
  // The amount counts up from 0.
  EXPECT_EQ(CoinsShown(), "+0<sprite name=\"coin_o\">");
  EXPECT_TRUE(Active(screen->levelCompletedUI));
  EXPECT_FALSE(Active(screen->noAmmoUI));
  EXPECT_FALSE(Active(screen->reviveRoot));
  EXPECT_TRUE(Active(screen->continueButton));
  EXPECT_EQ(profile.TotalCoinsGainedEvents, gains + 1);
  EXPECT_EQ(LastLevelEvent(), R"("level_complete","parameters":{"level":4,)");
  // Saved and flushed: the store holds the next level and the fresh board.
  EXPECT_EQ(PreferencesStore::Instance().GetInt("current_win", 0), 5);
  // The 100 coins of the profile plus the 35 earned.
  EXPECT_EQ(PreferencesStore::Instance().GetInt("coins", 0), 135);

  // The counter counts up from the balance the level began with as the coins fly in.
  SmoothValueLabel* balance = screen->playerDataUI->coinsLabel.Get();
  EXPECT_FLOAT_EQ(balance->CurrentValue(), 100);
  int flying = 0;
  // ActiveSelf counts as 0 or 1, so the sum is the number of coins now in flight.
  for (const CoinTweener& coin : screen->coinsEffect->Tweeners()) flying += coin.coinO->ActiveSelf();
  EXPECT_GT(flying, 0);
  StepSeconds(LevelCompletedScreen::COUNT_SECONDS / 2);
  // Dropping the first character removes the plus sign, and stoi stops at the sprite tag, so
  // "+17<sprite..." reads as 17.
  const int halfway = std::stoi(CoinsShown().substr(1));
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 35);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(balance->CurrentValue(), 135);
  EXPECT_EQ(CoinsShown(), "+35<sprite name=\"coin_o\">");

  // Booking must happen once per level: a second booking would move the profile on to level 6.
  screen->Show();  // shown again within the same scene
  EXPECT_EQ(profile.CurrentWin, 5);
  StepSeconds(1);
  EXPECT_EQ(CoinsShown(), "+35<sprite name=\"coin_o\">");
}

TEST_F(ResultsScreenTest, LossKeepsTheLevelAndShowsHowFarItGot) {
  Open(3, 50);
  PlayerData& profile = DataAssets::Get<PlayerData>();
  // With fewer than 4 blocks the division below would round down to 0 and the bar would have no
  // progress to show.
  ASSERT_GE(level->TotalBricks(), 4);
  const int dug = level->TotalBricks() / 4;
  Finish(false, 0, dug);

  EXPECT_EQ(profile.CurrentWin, 3);
  EXPECT_EQ(CoinsShown(), "+0<sprite name=\"coin_o\">");
  EXPECT_FALSE(Active(screen->levelCompletedUI));
  EXPECT_TRUE(Active(screen->noAmmoUI));
  EXPECT_TRUE(Active(screen->reviveRoot)) << "the revive is still unused";
  EXPECT_TRUE(Active(screen->continueButton));
  EXPECT_EQ(LastLevelEvent(), R"("level_fail","parameters":{"level":3,)");

  LevelProgressUI* progress = screen->levelProgressUI.Get();
  EXPECT_EQ(progress->currentLevelLabel->GetText(), Format(LocalizationManager::GetText("level_0"), 3));
  const float full = progress->MaxWidth();
  EXPECT_GT(full, 0);
  // The fill is the part of the level that is done, while CurrentPercent is the part still left:
  // at 0.75 left the bar is a quarter of its full width.
  EXPECT_NEAR(progress->fillImage->Size().x, full * (1 - level->CurrentPercent()), 0.01f);
}

TEST_F(ResultsScreenTest, ReviveComesOnlyAfterAWatchedVideoAndOnlyOnce) {
  Open(2, 10);
  const int dug = level->TotalBricks() / 2;
  Finish(false, 5, dug);
  // Kept from the first showing, to prove later that the full width is not measured again from a
  // bar already shortened.
  const float full = screen->levelProgressUI->MaxWidth();

  StandIn().failRewarded = true;
  screen->OnReviveButtonClick();
  EXPECT_TRUE(screen->IsBusy());
  // Were this click accepted, the fade would run on and the reload counter, checked half a second
  // later, would no longer be 0.
  screen->OnNextLevelClick();  // ignored while the video is on its way
  Step(2);
  EXPECT_FALSE(screen->IsBusy());
  // A failed video must not use up the revive, or the retry below could not succeed.
  EXPECT_FALSE(level->IsReviveUsed());
  EXPECT_EQ(DataAssets::Get<AdsManager>().CurrentAdPlacement, AdPlacement::revive);
  StepSeconds(0.5f);
  EXPECT_EQ(reloads, 0);
  EXPECT_FALSE(DataAssets::Get<AdsManager>().RewardedAdsDidFinish);

  screen->OnReviveButtonClick();  // the rewarded lock still runs: nothing happens
  EXPECT_FALSE(screen->IsBusy());
  // The failed video earned nothing, so the lock has to run out before the next click can count.
  StepSeconds(DataAssets::Get<AdsManager>().rvClickCooldown);

  // From here the network rewards the request, and the same button now leads back into the level.
  StandIn().failRewarded = false;
  screen->OnReviveButtonClick();
  Step(2);
  EXPECT_TRUE(level->IsReviveUsed());
  EXPECT_FALSE(level->IsGameComplete()) << "back in the level";

  // Lost again: the same bar from its full width, and no second revive.
  Finish(false, 0, 1);
  EXPECT_FALSE(Active(screen->reviveRoot));
  EXPECT_FLOAT_EQ(screen->levelProgressUI->MaxWidth(), full);
  EXPECT_NEAR(screen->levelProgressUI->fillImage->Size().x, full * (1 - level->CurrentPercent()), 0.01f);
}

TEST_F(ResultsScreenTest, ContinueReloadsOnceHoweverOftenItIsPressed) {
  Open(1, 0);
  Finish(true, 12);
  // The first press makes the screen busy; the second press and the revive click that follow must
  // both be dropped.
  screen->OnNextLevelClick();
  screen->OnNextLevelClick();
  screen->OnReviveButtonClick();  // busy: no video either
  EXPECT_EQ(StandIn().RewardedShownCount(), 0);
  // Leaves time for two whole fades and a little more, so a second reload, if one were queued,
  // would have a chance to show up in the counter.
  StepSeconds(SceneFaderUI::FADE_SECONDS * 2 + 0.1f);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(PreferencesStore::Instance().GetInt("current_win", 0), 2);
}

TEST_F(ResultsScreenTest, OpenedBeforeTheLevelEndsBooksNothing) {
  Open(6, 300);
  PlayerData& profile = DataAssets::Get<PlayerData>();
  const int gains = profile.TotalCoinsGainedEvents;
  // Show comes without OnLevelEnd, so there is no result to book: no coins, no level step, no
  // event. The screen falls back to the lost layout, with continue as the only way on and no
  // revive offered.
  screen->Show();
  EXPECT_EQ(CoinsShown(), "+0<sprite name=\"coin_o\">") << "not the whole balance";
  EXPECT_EQ(profile.CurrentWin, 6);
  EXPECT_EQ(profile.TotalCoinsGainedEvents, gains);
  EXPECT_EQ(LastLevelEvent(), "");
  EXPECT_TRUE(Active(screen->noAmmoUI));
  EXPECT_FALSE(Active(screen->reviveRoot));
  EXPECT_TRUE(Active(screen->continueButton));
}

}  // namespace
}  // namespace ow::game
