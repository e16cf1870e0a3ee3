/*
 * Tests a picker whose pointer sweeps along a bar and pays by the place where it is stopped: the
 * level's own pickaxe at the ends, one tier higher further in, two tiers higher in the centre.
 * Stopping fixes the choice; about half a second later the claim event carries the pickaxe id and
 * the picker closes. The tests put the pointer in place by hand and then step time to see the
 * claim. Tiers beyond the catalogue turn into coins.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/profile/PlayerData.h"
#include "game/progression/GiftBoxPicker.h"
#include "game/progression/ProgressionScreens.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace ow::game {
namespace {

// Hears the claim event, as the merge board does.
class ClaimListener final : public ScriptableEvent::IListener {
 public:
  // Keeps every claim in order, so a double claim shows up as a second entry.
  std::vector<int> ids;
  void OnEvent(ScriptableEvent& e) override { ids.push_back(e.IntParameter); }
};

class GiftBoxPickerTest : public test::ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    claim.Subscribe(&listener);
  }
  void TearDown() override {
    // The event was given a raw pointer to the listener, so the link is cut while both still
    // exist.
    claim.Unsubscribe(&listener);
    ProgressionFixture::TearDown();
  }
  // The profile is loaded before the picker is built and shown, since the rewards depend on its
  // level. Activating the object starts the sweep, and the one Step() has already moved the
  // pointer a little.
  GiftBoxPicker* Open(int levelNumber) {
    LoadProfile(levelNumber, 0);
    picker = ProgressionScreens::BuildGiftBoxPicker(*canvas, GameContext::Of(GetEngine()), &claim);
    picker->GetGameObject().SetActive(true);
    Step();
    return picker;
  }
  // Stops the sweep with the pointer at `x`, as if it had got there this frame.
  void StopAt(float x) {
    // Just x is replaced, and the click follows with no frame between, so the sweep cannot move
    // the pointer away from `x`.
    Transform& pointer = picker->pointer->GetTransform();
    Vector3 at = pointer.LocalPosition();
    pointer.SetLocalPosition({x, at.y, at.z});
    picker->OnNextButtonClick();
  }
  int LevelPickaxe(int levelNumber) const { return DataAssets::Get<DiggerGameBalance>().GetWeaponId(levelNumber); }

  ScriptableEvent claim{"gift_box_open"};
  ClaimListener listener;
  GiftBoxPicker* picker = nullptr;
};

// The map is symmetric about 0, and an edge belongs to the inner sector: up to 25 from the centre
// is 2, up to 125 is 1, beyond that 0. So -125 gives 1 while -125.5 gives 0.
TEST_F(GiftBoxPickerTest, SectorMapFollowsThePointerAcrossEveryEdge) {
  const struct {
    float x;
    int sector;
  } cases[] = {{-235, 0}, {-125.5f, 0}, {-125, 1}, {-25.01f, 1}, {-25, 2}, {0, 2},
               {25, 2},   {25.01f, 1},  {125, 1},  {125.01f, 0}, {235, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(GiftBoxPicker::SectorAt(c.x), c.sector);
  }
}

TEST_F(GiftBoxPickerTest, StopClaimsThePickaxeOfTheSectorAfterHalfASecond) {
  const int base = LevelPickaxe(5);
  const struct {
    float x;
    int id;
    bool good, perfect;
  } cases[] = {{-200, base, false, false},   {-125.5f, base, false, false}, {-100, base + 1, true, false},
               {125, base + 1, true, false}, {25, base + 2, false, true},   {-25, base + 2, false, true},
               {230, base, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    listener.ids.clear();
    // One picker serves all cases, which also shows that it can be opened again after a claim.
    if (!picker) Open(5);
    picker->GetGameObject().SetActive(true);
    Step();
    StopAt(c.x);
    EXPECT_EQ(picker->GetCurrentRewardIndex(), GiftBoxPicker::SectorAt(c.x));
    EXPECT_EQ(picker->goodFx->ActiveSelf(), c.good);
    EXPECT_EQ(picker->perfectFx->ActiveSelf(), c.perfect);
    picker->OnNextButtonClick();  // a second stop while the claim is pending is ignored
    // 0.4 s falls short of the delay and 0.2 s more passes it. Neither check sits on the exact
    // half second.
    StepSeconds(0.4f);
    EXPECT_TRUE(listener.ids.empty());
    EXPECT_FLOAT_EQ(picker->pointer->GetTransform().LocalPosition().x, c.x) << "the pointer stays where it stopped";
    StepSeconds(0.2f);
    // One id, although the button was pressed twice.
    EXPECT_EQ(listener.ids, std::vector<int>{c.id});
    EXPECT_FALSE(picker->GetGameObject().ActiveSelf());
    EXPECT_FALSE(picker->IsBusy());
  }
}

TEST_F(GiftBoxPickerTest, EachOpeningSweepsFromTheLeftEndAndShowsTheSectorsPickaxe) {
  Open(7);
  const int base = LevelPickaxe(7);
  EXPECT_EQ(picker->Rewards(), (std::array<int, 3>{base, base + 1, base + 2}));
  Transform& pointer = picker->pointer->GetTransform();
  float last = pointer.LocalPosition().x;
  EXPECT_LT(last, -200);
  Image* icon = picker->weaponIcon.Get();
  auto edgeIcon = icon->sprite;
  ASSERT_TRUE(edgeIcon);
  // Half a sweep reaches the centre, a whole one the right end, then it comes back.
  StepSeconds(picker->pointerTime * 0.5f);
  // One more frame, so that the icon has had time to follow the pointer into the centre.
  Step();
  EXPECT_NE(icon->sprite, edgeIcon);
  StepSeconds(picker->pointerTime * 0.5f);
  float far = pointer.LocalPosition().x;
  EXPECT_GT(far, 200);
  StepSeconds(picker->pointerTime * 0.5f);
  EXPECT_LT(pointer.LocalPosition().x, far);
  Step();
  // Back in an end sector, so the icon must be the first one again, without a new opening.
  StopAt(-220);
  Step();
  EXPECT_EQ(icon->sprite, edgeIcon);

  // Long enough for the claim to go out and the picker to close, so that the next line is a new
  // opening.
  StepSeconds(1);
  picker->GetGameObject().SetActive(true);
  // No frame has passed since activation, so the pointer is exactly at the left end.
  EXPECT_FLOAT_EQ(pointer.LocalPosition().x, -GiftBoxPicker::POINTER_RANGE);
  // -1 matches none of the sectors 0 to 2, so nothing is carried over from the last opening.
  EXPECT_EQ(picker->PreviousRewardIndex(), -1);
}

// Ids stop at the top tier, and each tier beyond it is worth the level's pickaxe price. From tier
// 3 of 4 the sectors ask for 3, 4 and 5, so the centre pays pickaxe 4 and 100 coins. A level
// pickaxe of 9 is first brought down to 4, so the centre pays 200 and not 700.
TEST_F(GiftBoxPickerTest, SectorsPastTheTopPayTheTopPickaxeAndCoinsForEachTierBeyond) {
  // A catalogue of four tiers, and a level pickaxe at 100 coins.
  PickaxesDB small;
  for (int id = 1; id <= 4; ++id) small.data.push_back(PickaxeData{id, 10, 1, 0, "tier", Color::White()});
  // Comes after the last push_back, so that the rebuilt database covers all four tiers.
  small.RebuildDB();
  const struct {
    int levelPickaxe;
    std::array<int, 3> ids, coins;
  } cases[] = {
      {2, {2, 3, 4}, {0, 0, 0}},
      {3, {3, 4, 4}, {0, 0, 100}},
      {4, {4, 4, 4}, {0, 100, 200}},
      {9, {4, 4, 4}, {0, 100, 200}},  // a level that offers more than the catalogue holds
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelPickaxe);
    DiggerGameBalance balance;
    balance.maxWeaponId = c.levelPickaxe;
    balance.maxWeaponPrice = 100;
    LoadProfile(1, 0);
    const int coins = DataAssets::Get<PlayerData>().Coins;
    listener.ids.clear();
    picker = ProgressionScreens::BuildGiftBoxPicker(*canvas, GameContext::Of(GetEngine()), &claim);
    // The small catalogue and the balance go in before the picker is activated, so that this
    // opening already works with them.
    picker->pickaxesBD = &small;
    picker->gameBalance = &balance;
    picker->GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(picker->Rewards(), c.ids);
    EXPECT_EQ(picker->BonusCoins(), c.coins);
    EXPECT_EQ(picker->IconIds(), c.ids);

    Text* bonus = picker->bonusLabel.Get();
    ASSERT_NE(bonus, nullptr);
    EXPECT_FALSE(bonus->GetGameObject().ActiveSelf()) << "the ends pay no coins";
    // 0 lies in the centre sector, hence the index 2 in the checks below.
    StopAt(0);
    EXPECT_EQ(bonus->GetGameObject().ActiveSelf(), c.coins[2] > 0);
    if (c.coins[2] > 0) {
      EXPECT_EQ(bonus->GetText(), "+" + std::to_string(c.coins[2]) + "<sprite name=\"coin_o\">");
    }
    StepSeconds(0.6f);
    EXPECT_EQ(listener.ids, std::vector<int>{c.ids[2]});
    EXPECT_EQ(DataAssets::Get<PlayerData>().Coins, coins + c.coins[2]);
  }
}

}  // namespace
}  // namespace ow::game
