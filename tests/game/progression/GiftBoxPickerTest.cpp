#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/digging/DiggerGameBalance.h"
#include "game/digging/PickaxesDB.h"
#include "game/progression/ProgressionScreens.h"
#include "game/progression/RewardMultiplierMinigame.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace ow::game {
namespace {

// Hears the claim event, as the merge board does.
class ClaimListener final : public ScriptableEvent::IListener {
 public:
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
    claim.Unsubscribe(&listener);
    ProgressionFixture::TearDown();
  }
  RewardMultiplierMinigame* Open(int levelNumber) {
    LoadProfile(levelNumber, 0);
    picker = ProgressionScreens::BuildGiftBoxPicker(*canvas, &claim);
    picker->GetGameObject().SetActive(true);
    Step();
    return picker;
  }
  // Stops the sweep with the pointer at `x`, as if it had got there this frame.
  void StopAt(float x) {
    Transform& pointer = picker->pointer->GetTransform();
    Vector3 at = pointer.LocalPosition();
    pointer.SetLocalPosition({x, at.y, at.z});
    picker->OnNextButtonClick();
  }
  int LevelPickaxe(int levelNumber) const { return DataAssets::Get<DiggerGameBalance>().GetWeaponId(levelNumber); }

  ScriptableEvent claim{"gift_box_open"};
  ClaimListener listener;
  RewardMultiplierMinigame* picker = nullptr;
};

TEST_F(GiftBoxPickerTest, SectorMapFollowsThePointerAcrossEveryEdge) {
  const struct {
    float x;
    int sector;
  } cases[] = {{-235, 0}, {-125.5f, 0}, {-125, 1}, {-25.01f, 1}, {-25, 2}, {0, 2},
               {25, 2},   {25.01f, 1},  {125, 1},  {125.01f, 0}, {235, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(RewardMultiplierMinigame::SectorAt(c.x), c.sector);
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
    if (!picker) Open(5);
    picker->GetGameObject().SetActive(true);
    Step();
    StopAt(c.x);
    EXPECT_EQ(picker->GetCurrentRewardIndex(), RewardMultiplierMinigame::SectorAt(c.x));
    EXPECT_EQ(picker->goodFx->ActiveSelf(), c.good);
    EXPECT_EQ(picker->perfectFx->ActiveSelf(), c.perfect);
    picker->OnNextButtonClick();  // a second stop while the claim is pending is ignored
    StepSeconds(0.4f);
    EXPECT_TRUE(listener.ids.empty());
    EXPECT_FLOAT_EQ(picker->pointer->GetTransform().LocalPosition().x, c.x) << "the pointer stays where it stopped";
    StepSeconds(0.2f);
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
  Step();
  EXPECT_NE(icon->sprite, edgeIcon);
  StepSeconds(picker->pointerTime * 0.5f);
  float far = pointer.LocalPosition().x;
  EXPECT_GT(far, 200);
  StepSeconds(picker->pointerTime * 0.5f);
  EXPECT_LT(pointer.LocalPosition().x, far);
  Step();
  StopAt(-220);
  Step();
  EXPECT_EQ(icon->sprite, edgeIcon);

  StepSeconds(1);
  picker->GetGameObject().SetActive(true);
  EXPECT_FLOAT_EQ(pointer.LocalPosition().x, -RewardMultiplierMinigame::POINTER_RANGE);
  EXPECT_EQ(picker->PreviousRewardIndex(), -1);
}

// Near the catalogue's top the better sectors give its largest pickaxe and coins for the
// tiers they cannot give: a tier is worth two of the one below, at the level's price.
TEST_F(GiftBoxPickerTest, PastTheCatalogueTheTopPickaxeComesWithCoins) {
  const struct {
    int tiers;
    std::array<int, 3> ids;
    std::array<int, 3> pricesOfCoins;
  } cases[] = {{1, {1, 1, 1}, {0, 1, 3}}, {2, {1, 2, 2}, {0, 0, 2}}, {3, {1, 2, 3}, {0, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tiers);
    PickaxesDB catalogue;
    for (int id = 1; id <= c.tiers; ++id) catalogue.data.push_back(PickaxeData{id, 10, 1, 0, "tier", Color::White()});
    catalogue.RebuildDB();
    PlayerData& profile = LoadProfile(1, 10);
    ASSERT_EQ(LevelPickaxe(1), 1);
    const int price = DataAssets::Get<DiggerGameBalance>().GetWeaponPrice(1);
    picker = ProgressionScreens::BuildGiftBoxPicker(*canvas, &claim);
    picker->pickaxesBD = &catalogue;
    picker->GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(picker->Rewards(), c.ids);
    EXPECT_EQ(picker->IconIds(), c.ids);
    const std::array<int, 3> coins{c.pricesOfCoins[0] * price, c.pricesOfCoins[1] * price, c.pricesOfCoins[2] * price};
    EXPECT_EQ(picker->BonusCoins(), coins);
    listener.ids.clear();
    const int before = profile.Coins;
    StopAt(0);
    Text* bonus = picker->bonusLabel.Get();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->GetGameObject().ActiveSelf(), coins[2] > 0);
    if (coins[2] > 0) {
      EXPECT_EQ(bonus->GetText(), "+" + std::to_string(coins[2]) + "<sprite name=\"coin_o\">");
    }
    StepSeconds(0.6f);
    EXPECT_EQ(listener.ids, std::vector<int>{c.ids[2]});
    EXPECT_EQ(profile.Coins, before + coins[2]);
    DestroyImmediate(&picker->GetGameObject());
    picker = nullptr;
  }
}

}  // namespace
}  // namespace ow::game
