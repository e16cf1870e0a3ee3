/*
 * Opens the built lobby screen over a merge board and checks how coins, board moves, ads and the
 * tutorial drive its buttons, dialogs and hints. OpenLobby writes a starting state into the shared
 * profile, opens the board, builds the screen and registers it beside a bare gameplay screen. The
 * tests then call the lobby's click handlers or drag pickaxes, and read back the profile, the
 * shown screen or the hints. Several also open a second store on the save folder to see what a
 * crash would leave behind. In the pickaxe lists, indices 0 to 8 are board cells and 9 to 16 are
 * wheel slots.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICanvas.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/context/TextKeys.h"
#include "game/core/profile/StringUtils.h"
#include "game/feedback/CoinsEffect.h"
#include "game/lobby/LobbyScreenBuilder.h"
#include "game/lobby/LobbyUI.h"
#include "game/lobby/NewPickaxeDialog.h"
#include "game/lobby/TutorialController.h"
#include "game/lobby/TutorialPointer.h"
#include "game/lobby/TutorialPointerClicker.h"
#include "game/merge/BuyWeaponButton.h"
#include "game/merge/StartGameButton.h"
#include "game/progression/PlayerUpgradesScreen.h"
#include "game/progression/PlayerUpgradesUI.h"
#include "game/services/AdsManager.h"
#include "game/services/IAdNetwork.h"
#include "game/ui/ModalScreensController.h"
#include "game/ui/ScreenNavigator.h"
#include "game/ui/SingleScreen.h"
#include "tests/game/merge/MergeScene.h"

namespace ow::game {
namespace {

using Ints = std::vector<int>;
// SetUp gives this price and offer to each level, so the tests can count coins in whole pickaxes.
constexpr int PRICE = 100;
constexpr int OFFER = 2;

// Pads the cells to 9 and the slots to 8 with zeros and joins them into the profile's list of 17.
// Board({3}, {1}) has 3 at index 0 and 1 at index 9. Longer lists would be cut to size without a
// word.
Ints Board(Ints cells, Ints slots) {
  cells.resize(9, 0);
  slots.resize(8, 0);
  cells.insert(cells.end(), slots.begin(), slots.end());
  return cells;
}

// The lobby screen over a board of its own, with a one-level balance whose offer is
// pickaxe 2 for 100 coins; a gameplay screen records the level start.
class LobbyTest : public test::MergeScene {
 protected:
  // Has a type and nothing else: it gives the navigator a screen to switch to when a level starts.
  class Gameplay final : public SingleScreen {
   public:
    ScreenType GetScreenType() const override { return ScreenType::Gameplay; }
  };

  void SetUp() override {
    MergeScene::SetUp();
    auto& db = DataAssets::Get<PickaxesDB>();
    // The reward is ten times the id, so pickaxe 5 pays the 50 coins that the reward test counts
    // on.
    for (PickaxeData& pickaxe : db.data) pickaxe.discoverReward = 10 * pickaxe.id;
    db.RebuildDB();
    auto& balance = DataAssets::Get<DiggerGameBalance>();
    // Three equal levels cover wins 1 to 3, so the offer does not depend on which of them a test
    // opens.
    balance.levels.assign(3, LevelData{});
    for (LevelData& level : balance.levels) {
      level.weaponId = OFFER;
      level.weaponPrice = PRICE;
      level.rvWeaponId = 5;
    }
  }

  // Loads the profile and then overwrites the four fields given, so whatever else the save holds
  // stays in force. The reward test uses this to bring back a pending offer. All of it happens
  // before Open and Build, so both find the starting state in place.
  void OpenLobby(Ints owned, int coins, int win = 1, int attempt = 0) {
    profile().LoadLocalData();  // once: the profile may then be saved
    profile().OwnedWeapons = std::move(owned);
    profile().Coins = coins;
    profile().CurrentWin = win;
    profile().CurrentAttempt = attempt;
    Open();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<UICanvas>();
    parts = LobbyScreenBuilder::Build(canvas->GetTransform(), GameContext::Of(GetEngine()), mc);
    lobby = parts.lobby;
    giftDialog = GameObject::Create("GiftBoxDialog", &canvas->GetTransform());
    // An empty object is enough, as the tests only look at whether the lobby switches it on.
    giftDialog->SetActive(false);
    lobby->giftboxDialog = giftDialog;
    auto* gameplay = GameObject::Create("Gameplay", &canvas->GetTransform())->AddComponent<Gameplay>();
    auto* controller = GameObject::Create("Screens")->AddComponent<ModalScreensController>();
    controller->messagesManager = &GameContext::Of(GetEngine()).Get<ScreenNavigator>();
    controller->screens = {Ref<SingleScreen>(lobby), Ref<SingleScreen>(gameplay)};
    Step(2);
  }

  bool BuyUsable() const { return lobby->buyWeaponButton->states[0]->ActiveSelf(); }
  bool StartUsable() const { return lobby->startGameButton->states[0]->ActiveSelf(); }
  // Judged from the scale at this very moment, so a pulse passing exactly through 1 would read as
  // no pulse.
  bool Pulsing() const { return lobby->startGameButton->GetTransform().LocalScale().x != 1.0f; }
  ScreenType Shown() const {
    SingleScreen* s = DataAssets::Get<ScreenNavigator>().Controller()->CurrentScreen();
    // Count stands for "no screen", so a comparison with a real screen type fails instead of
    // crashing.
    return s ? s->GetScreenType() : ScreenType::Count;
  }
  bool TapHintOn() const { return parts.tutorial->tapFinger->GetGameObject().ActiveSelf(); }
  bool DragHintOn() const { return parts.tutorial->tutorialPointer->GetGameObject().ActiveSelf(); }
  bool Backdrop() const { return parts.tutorial->blackBack->GetGameObject().ActiveSelf(); }

  LobbyScreenBuilder::Parts parts;
  LobbyUI* lobby = nullptr;
  GameObject* giftDialog = nullptr;
};

TEST_F(LobbyTest, ShowsTheLevelsOfferAndLabel) {
  // Win 2 keeps the tutorial out of this test, since its hints belong to the first level.
  OpenLobby(Board({}, {1}), 250, 2);
  EXPECT_EQ(Shown(), ScreenType::Lobby);
  EXPECT_EQ(lobby->WeaponId(), OFFER);
  EXPECT_EQ(lobby->WeaponPrice(), PRICE);
  EXPECT_EQ(lobby->RVWeaponId(), 5);
  EXPECT_EQ(lobby->WeaponName(), "pickaxe_2");
  EXPECT_EQ(lobby->buyWeaponButton->priceLabel->GetText(), "<sprite name=\"coin_o\">100");
  EXPECT_EQ(lobby->levelLabel->GetText(), "Level 2");
  EXPECT_FALSE(lobby->rvWeaponButton->GetGameObject().ActiveSelf());
}

TEST_F(LobbyTest, BuyButtonFollowsTheCoinsThroughTheProfile) {
  OpenLobby(Board({}, {1}), PRICE - 1, 2);
  EXPECT_FALSE(BuyUsable());
  // With 99 coins against a price of 100, the handler must refuse by itself and not rely on the
  // button's look.
  lobby->OnBuyWeaponButtonClick();
  EXPECT_EQ(profile().Coins, PRICE - 1);
  EXPECT_EQ(profile().OwnedWeapons, Board({}, {1}));

  profile().AddCoins(1, false);
  // Exactly the price is enough. Nothing else is called after AddCoins, so the button must have
  // followed the profile's change.
  EXPECT_TRUE(BuyUsable());
  lobby->OnBuyWeaponButtonClick();
  EXPECT_EQ(profile().Coins, 0);
  int bought = 0;
  // Counts over the whole board because the test does not depend on which free cell the pickaxe
  // lands in.
  for (int i = 0; i < 9; ++i) bought += profile().OwnedWeapons[static_cast<size_t>(i)] == OFFER ? 1 : 0;
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(BuyUsable());
  // On disk the coins went with the pickaxe, so a crash now cannot give it for free.
  PreferencesStore disk(DataDir());
  EXPECT_EQ(disk.GetInt(TextKeys::PREFS_COINS, -1), 0);
  EXPECT_EQ(disk.GetString(TextKeys::PREFS_OWNED_WEAPONS, ""), StringUtils::IntListToString(profile().OwnedWeapons));
  // The price is the level's: buying does not raise it.
  EXPECT_EQ(lobby->WeaponPrice(), PRICE);
}

TEST_F(LobbyTest, AFullBoardStopsBuyingAndMakesAnArmedStartPulse) {
  // All nine cells are taken and 1000 coins would pay for ten pickaxes, so only the lack of room
  // can stop the purchase.
  OpenLobby(Board({1, 2, 3, 4, 5, 6, 7, 8, 1}, {1}), 1000, 2);
  EXPECT_FALSE(BuyUsable());
  EXPECT_TRUE(StartUsable());
  EXPECT_TRUE(Pulsing());
  lobby->OnBuyWeaponButtonClick();
  EXPECT_EQ(profile().Coins, 1000);

  // A free cell again: the pulse stops.
  Drag(8, 9);
  // Cell 8 and slot 9 both held pickaxe 1, so the drag merged them on the wheel and left cell 8
  // empty.
  EXPECT_TRUE(BuyUsable());
  EXPECT_FALSE(Pulsing());
}

TEST_F(LobbyTest, AnEmptyWheelCannotStartTheLevel) {
  // The only pickaxe lies on the board, and that does not arm the wheel.
  OpenLobby(Board({1}, {}), 0, 2);
  EXPECT_FALSE(StartUsable());
  lobby->OnStartGameClick();
  Step(2);
  EXPECT_EQ(profile().CurrentAttempt, 0);
  EXPECT_EQ(Shown(), ScreenType::Lobby);
}

TEST_F(LobbyTest, StartCountsAnAttemptSavesAndShowsTheGameplayOnce) {
  OpenLobby(Board({3}, {1}), 40, 2);
  lobby->OnStartGameClick();
  // The first click makes the lobby busy, so the second must not count another attempt.
  lobby->OnStartGameClick();
  EXPECT_TRUE(lobby->IsLobbyBusy());
  EXPECT_EQ(profile().CurrentAttempt, 1);
  PreferencesStore disk(DataDir());
  // Read before any frame has passed: the attempt is saved by the click itself, ahead of the
  // change of screen.
  EXPECT_EQ(disk.GetInt(TextKeys::PREFS_CURRENT_ATTEMPT, -1), 1);
  // Index 0 holds the 3 from the board and index 9 holds the 1 from the wheel.
  EXPECT_EQ(disk.GetString(TextKeys::PREFS_OWNED_WEAPONS, ""), "3_0_0_0_0_0_0_0_0_1_0_0_0_0_0_0_0");
  Step(2);
  EXPECT_EQ(Shown(), ScreenType::Gameplay);
}

TEST_F(LobbyTest, FeatureButtonsShowFromTheSecondLevel) {
  for (int win : {1, 2}) {
    OpenLobby(Board({}, {1}), 0, win);
    for (GameObject* button : {lobby->skinsButton, lobby->shopButton, lobby->upgradesButton, lobby->offlineCoinsButton})
      EXPECT_EQ(button->ActiveSelf(), win > 1) << button->Name() << " level " << win;
  }
  // The lobby is the one from the loop's last round, opened with win 2.
  lobby->OnFeatureClick("shop");
  EXPECT_EQ(lobby->OpenDialogName(), "ComingSoonPanel");
}

TEST_F(LobbyTest, TheUpgradesButtonOpensItsScreenAndItsMarkFollowsTheCoins) {
  // The next upgrade costs 100, so the mark is due at 100 coins and must go at 99.
  DataAssets::Get<PlayerSkillsData>().prices = {0, 100, 200};
  OpenLobby(Board({}, {1}), 100, 2);
  auto* upgrades = PlayerUpgradesScreen::Build(*lobby->GetTransform().Parent(), GameContext::Of(GetEngine()));
  upgrades->alarmMark = parts.upgradesMark;
  lobby->playerUpgradesUI = upgrades;
  // The fixture's controller knows only the lobby and the gameplay screen, so this one is added
  // for the navigator to find.
  DataAssets::Get<ScreenNavigator>().Controller()->screens.push_back(upgrades);
  // The mark was wired after the lobby had opened, so the first refresh is asked for by hand.
  lobby->UpdateButtons();
  EXPECT_TRUE(parts.upgradesMark->ActiveSelf());
  // The lobby hears every coin change and refreshes the mark with its buttons.
  profile().SpendCoins(1, false);
  EXPECT_FALSE(parts.upgradesMark->ActiveSelf());
  profile().AddCoins(1, false);
  EXPECT_TRUE(parts.upgradesMark->ActiveSelf());

  lobby->OnFeatureClick(LobbyUI::UPGRADES_FEATURE);
  Step(2);
  EXPECT_EQ(Shown(), ScreenType::PlayerUpgrades);
  // The upgrades open as a screen of their own, so the lobby reports no open dialog.
  EXPECT_EQ(lobby->OpenDialogName(), "None");
  upgrades->OnUpgradeButtonClick(SkillType::Crit);
  // The upgrade takes all 100 coins, which is why the mark is off once the lobby is back.
  EXPECT_EQ(profile().Coins, 0);
  upgrades->OnCloseButtonClick();
  Step(2);
  EXPECT_EQ(Shown(), ScreenType::Lobby);
  EXPECT_FALSE(parts.upgradesMark->ActiveSelf());
}

TEST_F(LobbyTest, BoardEventsOpenTheDialogs) {
  OpenLobby(Board({4, 4}, {1}), 0, 3);
  EXPECT_EQ(lobby->OpenDialogName(), "None");
  // Two 4s merge into a 5, which has not been revealed yet, so its dialog opens.
  Drag(0, 1);
  ASSERT_EQ(profile().OwnedWeapons[1], 5);
  EXPECT_EQ(lobby->OpenDialogName(), "NewPickaxeDialog");
  EXPECT_EQ(lobby->newWeaponDialog->WeaponId(), 5);
  lobby->newWeaponDialog->OnCloseButtonClick();

  // A cell of -1 is a gift box, and tapping it opens the gift dialog.
  OpenLobby(Board({-1}, {1}), 0, 3);
  Tap(0);
  EXPECT_TRUE(giftDialog->ActiveSelf());
  EXPECT_EQ(lobby->OpenDialogName(), "GiftBoxDialog");
}

TEST_F(LobbyTest, ANewPickaxesRewardLeftOnScreenIsOfferedAgainAndPaidOnce) {
  OpenLobby(Board({4, 4}, {1}), 7, 3);
  Drag(0, 1);
  ASSERT_EQ(lobby->OpenDialogName(), "NewPickaxeDialog");
  // Copied because the profile is wiped below and the next start needs the same board.
  const Ints merged = profile().OwnedWeapons;
  {
    // The offer reached the disk in the merge's own commit: a kill now cannot lose it.
    PreferencesStore disk(DataDir());
    EXPECT_EQ(disk.GetString(TextKeys::PREFS_OWNED_WEAPONS, ""), StringUtils::IntListToString(merged));
    // This key holds the id of the pickaxe whose reward is still unpaid, and goes back to 0 once
    // it is paid.
    EXPECT_EQ(disk.GetInt(TextKeys::PREFS_NEW_WEAPON_PENDING, 0), 5);
  }

  // The game ends with the dialog open; the next start's board already holds pickaxe 5.
  profile() = PlayerData{};
  // The blank profile acts as the restart. OpenLobby sets only cells, coins, win and attempt, and
  // no merge takes place, so the dialog can only come from the pending id read back from disk.
  OpenLobby(merged, 7, 3);
  ASSERT_EQ(lobby->OpenDialogName(), "NewPickaxeDialog");
  EXPECT_EQ(lobby->newWeaponDialog->WeaponId(), 5);
  lobby->newWeaponDialog->OnCloseButtonClick();
  lobby->newWeaponDialog->OnCloseButtonClick();
  // The reward for pickaxe 5 is 50, added once to the 7 coins although the dialog was closed
  // twice.
  EXPECT_EQ(profile().Coins, 7 + 50);
  {
    PreferencesStore disk(DataDir());
    EXPECT_EQ(disk.GetInt(TextKeys::PREFS_COINS, -1), 7 + 50);
    EXPECT_EQ(disk.GetInt(TextKeys::PREFS_NEW_WEAPON_PENDING, -1), 0);
    // The fifth entry is set and the fourth stays 0: having owned two 4s did not mark that pickaxe
    // as revealed.
    EXPECT_EQ(disk.GetString(TextKeys::PREFS_REVEALED_WEAPONS, ""), "1_1_1_0_1_0_0_0_0_0");
  }

  profile() = PlayerData{};
  // With the pending id at 0, a third start offers nothing and the coins stay as they were.
  OpenLobby(merged, 7 + 50, 3);
  EXPECT_EQ(lobby->OpenDialogName(), "None");
  EXPECT_EQ(profile().Coins, 7 + 50);
}

// The ad network answers only when the test says so.
class HeldNetwork final : public IAdNetwork {
 public:
  // Only counts the request and reports nothing back, so the lobby stays waiting until the test
  // sends an answer.
  void ShowRewarded(AdPlacement /*placement*/) override { ++requests; }
  bool IsShowingRewarded() const override { return requests > 0; }
  void ShowInterstitial() override {}
  int requests = 0;
};

TEST_F(LobbyTest, ARewardedPickaxeKeepsTheLobbyBusyUntilTheAnswer) {
  auto network = std::make_unique<HeldNetwork>();
  // The manager takes over the network in the move below, so this plain pointer is kept to read
  // the counter later.
  HeldNetwork* held = network.get();
  AdsManager& ads = DataAssets::Get<AdsManager>();
  ads.SetNetwork(std::move(network));
  OpenLobby(Board({}, {1}), 0, 2);

  lobby->OnBuyWeaponForAdsClick();
  EXPECT_TRUE(lobby->IsLobbyBusy());
  // While the ad is pending, neither a level start nor a second ad request may get through.
  lobby->OnStartGameClick();
  lobby->OnBuyWeaponForAdsClick();
  EXPECT_EQ(profile().CurrentAttempt, 0);
  EXPECT_EQ(held->requests, 1);

  // The test plays the network's answer through the callback. A false means the ad was not
  // completed: the lobby becomes free again but the board gains nothing.
  ads.RewardedAdsDidFinish(false);
  EXPECT_FALSE(lobby->IsLobbyBusy());
  EXPECT_EQ(profile().OwnedWeapons, Board({}, {1}));
  // The callback is cleared once answered, so a late second answer has nothing left to call.
  EXPECT_FALSE(static_cast<bool>(ads.RewardedAdsDidFinish));

  // Calls the lobby's own handler, because the callback was cleared by the first answer.
  lobby->RewardedAdsDidFinish(true);
  int rewarded = 0;
  for (int i = 0; i < 9; ++i) rewarded += profile().OwnedWeapons[static_cast<size_t>(i)] == 5 ? 1 : 0;
  EXPECT_EQ(rewarded, 1);
  // The win at which the ad pickaxe was given is recorded, here 2.
  EXPECT_EQ(profile().LastRVWeaponWin, 2);
}

TEST_F(LobbyTest, FirstVisitPointsFromBuyingToMergingToEquippingToStarting) {
  // The coins pay for exactly two pickaxes, the pair that the merge hint needs.
  OpenLobby(Board({}, {}), 2 * PRICE);
  EXPECT_TRUE(TapHintOn());
  EXPECT_TRUE(Backdrop());
  // On the button's picture, from above: the words stay free, the hand on the screen.
  const Transform* buyPoint = lobby->buyWeaponButton->GetTransform().Find(TutorialController::TAP_POINT);
  ASSERT_NE(buyPoint, nullptr);
  EXPECT_EQ(parts.tutorial->tapFinger->GetTransform().Position(), buyPoint->Position());
  EXPECT_GT(buyPoint->Position().y, lobby->buyWeaponButton->GetTransform().Position().y);
  // The button pointed at draws just above the backdrop.
  EXPECT_EQ(parts.tutorial->blackBack->GetSiblingIndex() + 1, lobby->buyWeaponButton->GetTransform().GetSiblingIndex());

  lobby->OnBuyWeaponButtonClick();
  EXPECT_TRUE(TapHintOn());
  lobby->OnBuyWeaponButtonClick();
  // No coins left, two equal pickaxes: drag one onto the other.
  EXPECT_FALSE(TapHintOn());
  EXPECT_FALSE(Backdrop());
  EXPECT_TRUE(DragHintOn());
  ASSERT_TRUE(mc->CanMergeGrid());
  // Kept in locals because the target cell is needed again after the merge.
  const int from = mc->CanMergeI(), to = mc->CanMergeJ();

  Drag(from, to);
  ASSERT_EQ(profile().OwnedWeapons[static_cast<size_t>(to)], OFFER + 1);
  EXPECT_TRUE(DragHintOn());  // now to the wheel
  // Slot 13 is the one the hint points to when the wheel is empty, as a later test checks.
  Drag(to, 13);
  ASSERT_EQ(profile().OwnedWeapons[13], OFFER + 1);
  EXPECT_FALSE(DragHintOn());
  EXPECT_TRUE(TapHintOn());
  const Transform* startPoint = lobby->startGameButton->GetTransform().Find(TutorialController::TAP_POINT);
  ASSERT_NE(startPoint, nullptr);
  EXPECT_EQ(parts.tutorial->tapFinger->GetTransform().Position(), startPoint->Position());
  EXPECT_GT(startPoint->Position().y, lobby->startGameButton->GetTransform().Position().y);
}

// Coins for four pickaxes: the pair bought first is merged before the next buy.
TEST_F(LobbyTest, FirstVisitPointsAtAPairAsSoonAsOneIsBought) {
  OpenLobby(Board({}, {}), 4 * PRICE);
  lobby->OnBuyWeaponButtonClick();
  EXPECT_TRUE(TapHintOn());
  lobby->OnBuyWeaponButtonClick();
  ASSERT_TRUE(mc->CanMergeGrid());
  // Two prices are still left here, so the buy hint goes because a pair exists and not for want of
  // coins.
  EXPECT_FALSE(TapHintOn());
  EXPECT_TRUE(DragHintOn());
  Drag(mc->CanMergeI(), mc->CanMergeJ());
  EXPECT_FALSE(DragHintOn());
  EXPECT_TRUE(TapHintOn());  // back to buying with the coins left
}

TEST_F(LobbyTest, FirstVisitWithOnePickaxeOnTheBoardPointsAtWheelSlot13) {
  OpenLobby(Board({0, 0, 3}, {}), 0);
  EXPECT_TRUE(DragHintOn());
  // There is no pair, yet the source index is set: it names the lone pickaxe in cell 2 as the one
  // to drag.
  EXPECT_EQ(mc->CanMergeI(), 2);
  const Vector3 slot = mc->GetDefaultPlayerSlot();
  EXPECT_EQ(slot, board.places[13]->Position());
}

TEST_F(LobbyTest, AfterALostFirstAttemptAWeakPlayerGetsCoinsForOneMorePickaxe) {
  struct Case {
    int coins;
    Ints owned;
    int expected;
  };
  // The first player is short of the price of 100 and gets 100 more, from 50 to 150. The second
  // can already buy one and gets nothing. The third is as poor as the first, but pickaxe 4 on the
  // wheel makes them too strong for help.
  for (const Case& c :
       {Case{50, Board({}, {1}), 150}, Case{PRICE, Board({}, {1}), PRICE}, Case{50, Board({}, {4}), 50}}) {
    OpenLobby(c.owned, c.coins, 1, 1);
    EXPECT_EQ(profile().Coins, c.expected) << c.coins << " " << c.owned[9];
    EXPECT_EQ(TapHintOn(), c.owned[9] == 1) << c.coins;
    // The granted coins fly to the counter.
    int flying = 0;
    for (const CoinTweener& coin : parts.coins->Tweeners()) flying += coin.coinO && coin.coinO->ActiveSelf() ? 1 : 0;
    // Coins fly exactly when some were granted, so the first case alone shows the effect.
    EXPECT_EQ(flying > 0, c.expected > c.coins) << c.coins;
  }
}

TEST_F(LobbyTest, ThePowerOfAFullBoardOfTheStrongestPickaxesHoldsAtTheIntMaximum) {
  auto& db = DataAssets::Get<PickaxesDB>();
  for (PickaxeData& pickaxe : db.data) pickaxe.dmg = 1'000'000'000;  // the largest the catalogue allows
  db.RebuildDB();
  // All 17 places hold a pickaxe of 1,000,000,000 damage. Three of them already exceed the int
  // maximum of 2,147,483,647, so the power must stop there instead of wrapping to a negative
  // number.
  OpenLobby(Ints(PlayerData::OWNED_WEAPONS_LENGTH, 1), 0, 1, 1);
  EXPECT_EQ(parts.tutorial->CalculatePlayerPower(), std::numeric_limits<int>::max());
}

TEST_F(LobbyTest, TheSecondPartEndsWithTheWheelMerge) {
  OpenLobby(Board({2}, {2}), 0, 1, 1);
  // Board to wheel first.
  EXPECT_TRUE(DragHintOn());
  EXPECT_EQ(mc->CanMergeI(), 0);
  EXPECT_EQ(mc->CanMergeJ(), 9);
  // Dropped on the free slot 10 and not on slot 9 as hinted, so the two 2s end up side by side on
  // the wheel without merging.
  Drag(0, 10);
  // Two equal pickaxes on the wheel: the last hint, from the second to the first.
  EXPECT_TRUE(DragHintOn());
  EXPECT_TRUE(parts.tutorial->SecondPartIsOver());
  Drag(10, 9);
  // The wheel merge gives pickaxe 3, and with it both hints are over.
  ASSERT_EQ(profile().OwnedWeapons[9], 3);
  EXPECT_FALSE(DragHintOn());
  EXPECT_FALSE(TapHintOn());
}

TEST_F(LobbyTest, NoTutorialFromTheSecondLevelOrTheThirdAttempt) {
  // Two attempts are already behind this player. The empty board and 500 coins would otherwise
  // call for the buy hint.
  OpenLobby(Board({}, {}), 500, 1, 2);
  EXPECT_FALSE(TapHintOn());
  EXPECT_FALSE(parts.tutorial->IsTutorialTime());
  // From win 2 on, even a player with no attempt yet gets no hints.
  OpenLobby(Board({}, {}), 500, 2, 0);
  EXPECT_FALSE(TapHintOn());
  EXPECT_FALSE(DragHintOn());
}

}  // namespace
}  // namespace ow::game
