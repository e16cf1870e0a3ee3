/*
 * Tests the parts around the merge board one at a time, without the board: the object pool,
 * pickaxe dressing and punch, the gift box animation, the buy and start buttons, and the generated
 * icons. Each test makes its object in an empty scene, triggers an effect and steps time to look
 * at it midway or at rest. The art and catalogue come from the shared data assets, so the fixture
 * fills the catalogue before a test asks for a pickaxe.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/context/DataAssets.h"
#include "game/digging/WeaponVisual.h"
#include "game/merge/BuyWeaponButton.h"
#include "game/merge/GiftBoxFx.h"
#include "game/merge/MergeArt.h"
#include "game/merge/StartGameButton.h"
#include "game/merge/WeaponsPool.h"
#include "tests/support/EngineTest.h"

namespace ow::game::test {
namespace {

class MergePiecesTest : public ow::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    auto& db = DataAssets::Get<PickaxesDB>();
    // Sixteen entries make 16 the top id, which the buy button test relies on when it offers id
    // 40.
    for (int id = 1; id <= 16; ++id) db.data.push_back({id, 10, 1, 0, "tier"});
    db.RebuildDB();
  }
};

TEST_F(MergePiecesTest, APoolGrowsByOneWhenEveryObjectIsOut) {
  WeaponsPool pool("Pickaxes");
  pool.objectTemplate = MergeArt::PickaxeTemplate();
  pool.CreatePool();
  ASSERT_EQ(pool.Count(), WeaponsPool::DEFAULT_POOL_SIZE);
  EXPECT_EQ(pool.Holder()->GetGameObject().Name(), "Pickaxes");
  std::set<GameObject*> taken;
  for (int i = 0; i < 18; ++i) {
    GameObject* obj = pool.Pop();
    EXPECT_FALSE(obj->ActiveSelf());
    obj->SetActive(true);
    // The set keeps distinct pointers, so 18 entries prove that no object was handed out twice.
    taken.insert(obj);
  }
  EXPECT_EQ(taken.size(), 18u);
  EXPECT_EQ(pool.Count(), 18);

  // A pushed object goes idle under the holder with its local values as they were.
  GameObject* obj = *taken.begin();
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  elsewhere->GetTransform().SetPosition({5, 5, 5});
  // The parent stands at (5, 5, 5), so the object's world position becomes (6, 7, 8). Push must
  // leave the local (1, 2, 3) alone instead of recalculating it to hold that world position.
  obj->GetTransform().SetParent(&elsewhere->GetTransform(), false);
  obj->GetTransform().SetLocalPosition({1, 2, 3});
  obj->GetTransform().SetLocalScale({2, 2, 2});
  pool.Push(obj);
  EXPECT_FALSE(obj->ActiveSelf());
  EXPECT_EQ(obj->GetTransform().Parent(), pool.Holder());
  EXPECT_EQ(obj->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(obj->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
  // The other 17 objects are still out, so the pushed one must come back before the pool may grow.
  EXPECT_EQ(pool.Pop(), obj);  // the idle one again, no growth
  EXPECT_EQ(pool.Count(), 18);

  pool.OnSceneDestroy();
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.Holder(), nullptr);
}

TEST_F(MergePiecesTest, AMergePunchIsMadeOnceAndComesToRest) {
  GameObject* obj = Instantiate(MergeArt::PickaxeTemplate());
  auto* visual = obj->GetComponent<WeaponVisual>();
  ASSERT_NE(visual->mesh, nullptr);
  auto& art = DataAssets::Get<MergeArt>();
  art.Dress(*obj, DataAssets::Get<PickaxesDB>().Get(14));
  EXPECT_EQ(visual->WeaponId(), 14);
  ASSERT_NE(visual->GetRenderer(), nullptr);
  EXPECT_TRUE(obj->GetTransform().Find("Halo")->GetGameObject().ActiveSelf());  // a top tier glows
  // Dressing the same object again matters because pooled objects are reused: the halo from id 14
  // must be switched off for id 2.
  art.Dress(*obj, DataAssets::Get<PickaxesDB>().Get(2));
  EXPECT_FALSE(obj->GetTransform().Find("Halo")->GetGameObject().ActiveSelf());

  visual->ShowMergeEffect();
  Step(5);
  EXPECT_NE(visual->mesh->GetTransform().LocalScale(), Vector3::One());
  // The second punch starts while the mesh is off its resting scale. If it took that scale as its
  // base, the mesh would settle away from 1.
  visual->ShowMergeEffect();  // replayed, not stacked
  StepSeconds(0.4f);
  EXPECT_NEAR(visual->mesh->GetTransform().LocalScale().x, 1, 1e-4f);
  EXPECT_NEAR(visual->mesh->GetTransform().LocalEulerAngles().x, 0, 1e-3f);
}

TEST_F(MergePiecesTest, AGiftBoxAppearsWholeAndOpensToNothing) {
  GameObject* obj = Instantiate(MergeArt::GiftBoxTemplate());
  auto* fx = obj->GetComponentInChildren<GiftBoxFx>();
  ASSERT_NE(fx, nullptr);
  fx->Show();
  // Checked before any Step: Show itself must shrink the box to nothing, or it would flash at full
  // size first.
  EXPECT_EQ(fx->body->LocalScale(), Vector3::Zero());
  StepSeconds(0.6f);
  EXPECT_NEAR(fx->body->LocalScale().x, 1, 1e-4f);
  EXPECT_NEAR(fx->top->LocalScale().y, 1, 1e-4f);
  EXPECT_NEAR(fx->GetTransform().LocalRotation().z, 0, 1e-4f);
  fx->Hide();
  StepSeconds(0.6f);
  EXPECT_NEAR(fx->body->LocalScale().x, 0, 1e-4f);
  // The lid stays at the end of its flight, so Show has to restore a box that is used again.
  EXPECT_NEAR(fx->top->LocalPosition().z, GiftBoxFx::LID_FLIGHT_Z, 1e-3f);
}

TEST_F(MergePiecesTest, TheBuyButtonShowsItsOfferAndState) {
  GameObject* obj = GameObject::Create("BuyButton");
  auto* button = obj->AddComponent<BuyWeaponButton>();
  button->priceLabel = GameObject::Create("Price", &obj->GetTransform())->AddComponent<Text>();
  button->weaponIcon = GameObject::Create("Icon", &obj->GetTransform())->AddComponent<Image>();
  // The first object stands for the enabled state and the second for the disabled one; UpdateState
  // shows one and hides the other.
  button->states = {GameObject::Create("On", &obj->GetTransform()), GameObject::Create("Off", &obj->GetTransform())};
  button->pickaxesDB = &DataAssets::Get<PickaxesDB>();
  button->art = &DataAssets::Get<MergeArt>();
  button->Init(120, 3);
  EXPECT_EQ(button->priceLabel->GetText(), "<sprite name=\"coin_o\">120");
  auto first = button->weaponIcon->sprite;
  ASSERT_NE(first, nullptr);
  button->Init(0, 40);  // price 0 keeps the text; an id past the catalogue shows the top tier
  EXPECT_EQ(button->priceLabel->GetText(), "<sprite name=\"coin_o\">120");
  EXPECT_NE(button->weaponIcon->sprite, first);
  EXPECT_EQ(button->weaponIcon->sprite, DataAssets::Get<MergeArt>().Icon(DataAssets::Get<PickaxesDB>().Get(16)));
  button->UpdateState(false);
  EXPECT_FALSE(button->states[0]->ActiveSelf());
  EXPECT_TRUE(button->states[1]->ActiveSelf());
  button->UpdateState(true);
  EXPECT_TRUE(button->states[0]->ActiveSelf());
  EXPECT_FALSE(button->states[1]->ActiveSelf());
}

TEST_F(MergePiecesTest, TheStartButtonPulseRestartsFromItsTopAndStopsAtOne) {
  auto* button = GameObject::Create("StartButton")->AddComponent<StartGameButton>();
  button->ShowAnimation(true);
  // The scale is set by the call itself, before time moves on.
  EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, StartGameButton::PULSE_FROM);
  StepSeconds(0.5f);
  float mid = button->GetTransform().LocalScale().x;
  EXPECT_LT(mid, StartGameButton::PULSE_FROM);
  EXPECT_GT(mid, StartGameButton::PULSE_TO);
  // Called midway through a pulse, this must jump back to the top; continuing from the middle
  // would miss the 0.01 margin one frame later.
  button->ShowAnimation(true);
  Step();
  EXPECT_NEAR(button->GetTransform().LocalScale().x, StartGameButton::PULSE_FROM, 0.01f);
  button->ShowAnimation(false);
  StepSeconds(0.5f);
  EXPECT_EQ(button->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(MergePiecesTest, IconsDifferByTierAndAreMadeOnce) {
  auto& art = DataAssets::Get<MergeArt>();
  // A separate catalogue is loaded because the fixture's entries carry no colours of their own to
  // tell the tiers apart.
  PickaxesDB db;  // the game's own catalogue, with each tier's colours
  db.Load();
  ASSERT_GE(db.GetMaxId(), 16);
  std::set<std::vector<std::uint32_t>> pictures;
  for (int id = 1; id <= 16; ++id) {
    auto icon = art.Icon(db.Get(id));
    // Compares the returned handles, so a picture drawn again with equal pixels would still fail.
    EXPECT_EQ(art.Icon(db.Get(id)), icon);
    int opaque = 0;
    // Alpha is in the lowest byte, so this counts pixels that are at least partly covered.
    for (std::uint32_t px : icon->Pixels()) opaque += (px & 0xFFu) != 0 ? 1 : 0;
    EXPECT_GT(opaque, MergeArt::ICON_SIZE * MergeArt::ICON_SIZE / 12) << id;  // the model fills its picture
    // Whole pixel arrays are compared, so two tiers that look identical would leave fewer than 16
    // entries.
    pictures.insert(icon->Pixels());
  }
  EXPECT_EQ(pictures.size(), 16u);
}

}  // namespace
}  // namespace ow::game::test
