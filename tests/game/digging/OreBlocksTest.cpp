/*
 * Follows a block from its first hit to its reward, together with the cracks, flashes, labels and
 * bursts shown on the way. OnHit lowers the hit points and plays the hit animation; the killing
 * hit switches the collider off and queues the block with OreKiller. After a short delay the
 * killer pays the profile, tells the level and removes the block, so tests must step the scene
 * before they look at coins. The last tests cover the flight of a broken pickaxe and the crit
 * label on their own.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/digging/BrickExploder.h"
#include "game/digging/CracksCollection.h"
#include "game/digging/OreBox.h"
#include "game/digging/OreKiller.h"
#include "game/feedback/CritFx.h"
#include "game/feedback/FxManager.h"
#include "game/feedback/FxManagerSettings.h"
#include "game/feedback/FxPopLabel.h"
#include "game/feedback/OreExplosionFx.h"
#include "tests/game/digging/DigScene.h"

namespace ow::game::test {
namespace {

TEST(CracksCollectionTest, IndexFollowsDamageTakenWithHalvesToEven) {
  struct Case {
    int current, total, count, index;
  };
  // The index is the share of damage taken times the last index, rounded to nearest with halves
  // going to the even number. For 75 of 100 over 3 cracks that is 0.25 x 2 = 0.5, which gives 0.
  // The share is held between none and all, and a count of 0 gives -1, meaning there is no crack
  // to pick.
  const Case cases[] = {
      {100, 100, 5, 0},                   // untouched: the lightest
      {50, 100, 5, 2},                    // 0.5 x 4
      {62, 100, 5, 2},                    // 0.38 x 4 = 1.52
      {88, 100, 5, 0},                    // 0.48 rounds down
      {0, 100, 5, 4},   {-7, 100, 5, 4},  // dead: the heaviest
      {75, 100, 3, 0},                    // 0.5 goes to the even 0
      {25, 100, 3, 2},                    // 1.5 goes to the even 2
      {200, 100, 5, 0},                   // healed past the total stays on the lightest
      {5, 0, 5, 0},                       // no total: nothing to show yet
      {50, 100, 1, 0},  {50, 100, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CracksCollection::CrackIndex(c.current, c.total, c.count), c.index)
        << c.current << " of " << c.total << " over " << c.count;
  }
  CracksCollection empty;
  // Without any cracks the answer is null, so a caller has to be ready for a block with no crack
  // to show.
  EXPECT_EQ(empty.GetCrack(0, 10), nullptr);
  CracksCollection drawn;
  drawn.EnsureCracks();
  ASSERT_EQ(drawn.cracks.size(), static_cast<size_t>(CracksCollection::PROCEDURAL_COUNT));
  EXPECT_EQ(drawn.GetCrack(0, 10), drawn.cracks.back());
}

TEST(CracksCollectionTest, ProceduralCracksGrowHeavier) {
  // Counts the pixels whose low byte is not zero, as a measure of how much of the texture is drawn
  // on.
  auto inked = [](const Texture& t) {
    int n = 0;
    for (std::uint32_t p : t.Pixels()) n += (p & 0xFFu) != 0 ? 1 : 0;
    return n;
  };
  CracksCollection cracks;
  cracks.EnsureCracks();
  int light = inked(*cracks.cracks.front()->texture);
  int heavy = inked(*cracks.cracks.back()->texture);
  EXPECT_GT(light, 0);
  // The factor of two asks for a clear difference between the ends of the list, not just a few
  // more pixels.
  EXPECT_GT(heavy, light * 2);
}

using OreBoxTest = DigScene;

TEST_F(OreBoxTest, HitTakesDamageAndCritDoublesIt) {
  OreBox* block = MakeBlock(1, {0, 0});
  block->OnHit(6, false);
  EXPECT_EQ(block->HP(), 4);
  EXPECT_FALSE(block->IsDead());
  EXPECT_TRUE(block->crack->Enabled());
  EXPECT_NE(block->crack->sprite, nullptr);
  EXPECT_TRUE(block->GetComponent<BoxCollider2D>()->Enabled());

  OreBox* other = MakeBlock(1, {3, 0});
  other->OnHit(6, true);
  // A crit turns 6 into 12, and 10 - 12 is kept as -2: hit points are not cut off at zero, so
  // death has to be tested as zero or less.
  EXPECT_EQ(other->HP(), -2);
  EXPECT_TRUE(other->IsDead());
  // The collider goes off with the killing hit, although the block itself stays until its delay is
  // over.
  EXPECT_FALSE(other->GetComponent<BoxCollider2D>()->Enabled());
  EXPECT_EQ(killer->Waiting(), 1);
}

TEST_F(OreBoxTest, DyingBlockIgnoresHitsAndIsQueuedOnce) {
  OreBox* block = MakeBlock(1, {0, 0});
  block->OnHit(10, false);
  // The block is already dead and waiting, so this hit must not lower its hit points, queue it
  // again or pay it twice.
  block->OnHit(10, true);
  EXPECT_EQ(block->HP(), 0);
  EXPECT_EQ(killer->Waiting(), 1);
  Steps(10);
  EXPECT_EQ(profile.Coins, 7);
  EXPECT_EQ(level.bricksKilled, 1);
}

TEST_F(OreBoxTest, HitAnimationIsMadeOnceAndReplayed) {
  OreBox* block = MakeBlock(2, {0, 0});
  EXPECT_FALSE(block->HasHitAnimation());
  block->OnHit(1, false);
  ASSERT_TRUE(block->HasHitAnimation());
  // Taken after the first hit, so it includes the block's own animation. An equal count after two
  // more hits shows that they replayed it and made no new tweens.
  int tweens = Tweens::ActiveCount();
  Steps(3);
  EXPECT_GT(block->dmgFx->color.a, 0.0f);  // the flash is on its way up
  block->OnHit(1, false);
  block->OnHit(1, false);
  EXPECT_EQ(Tweens::ActiveCount(), tweens);
  // 0.6 seconds, long enough for the punch and the flash to run out.
  Steps(30);
  // Punches come to rest where they started.
  EXPECT_NEAR(block->GetTransform().LocalScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(block->dmgFx->color.a, 0.0f, 1e-3f);
}

// A level lays out its blocks bare; the crack and the flash come with the first hit.
TEST_F(OreBoxTest, OverlaysAreMadeAtTheFirstHitOnly) {
  OreBox* block = MakeBlock(1, {0, 0});
  // MakeBlock hands out blocks with overlays already in place; clearing both pointers makes the
  // first hit ask makeHitOverlays for them.
  block->crack = nullptr;
  block->dmgFx = nullptr;
  int made = 0;
  block->makeHitOverlays = [&made](OreBox& hit) {
    ++made;
    hit.crack = GameObject::Create("Crack", &hit.GetTransform())->AddComponent<SpriteRenderer>();
    hit.dmgFx = GameObject::Create("Flash", &hit.GetTransform())->AddComponent<SpriteRenderer>();
  };
  Steps(2);
  EXPECT_EQ(made, 0);
  block->OnHit(2, false);
  ASSERT_EQ(made, 1);
  EXPECT_TRUE(block->crack->Enabled()) << "the first hit already shows its crack";
  EXPECT_TRUE(block->dmgFx->Enabled());
  block->OnHit(2, false);
  // The second hit finds the overlays set and does not call the maker again.
  EXPECT_EQ(made, 1);
}

TEST_F(OreBoxTest, ShakingTheBodyLeavesTheColliderAtRest) {
  OreBox* block = MakeBlock(2, {0, 0});
  GameObject* body = GameObject::Create("Body", &block->GetTransform());
  // With a shake target set, the punch scales this child and leaves the block's own transform
  // alone. The collider sits on the block, so it does not count as moving at each hit.
  block->shakeTarget = &body->GetTransform();
  Steps(1);
  for (int hit = 0; hit < 5; ++hit) {
    block->OnHit(1, false);
    Steps(3);
  }
  EXPECT_FALSE(block->GetComponent<BoxCollider2D>()->IsMoving());
  // Checked right after the last hits, while a punch on the block itself could still show in its
  // scale.
  EXPECT_FLOAT_EQ(block->GetTransform().LocalScale().x, 1.0f);
  Steps(20);
  EXPECT_NEAR(body->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

using OreKillerTest = DigScene;

TEST_F(OreKillerTest, BlockIsPaidAnEighthOfASecondAfterTheKillingHit) {
  OreBox* block = MakeBlock(1, {0, 0});
  // A Ref turns false once its object is destroyed, so it can be tested after the block is gone,
  // when the plain pointer must not be used.
  Ref<GameObject> object = &block->GetGameObject();
  block->OnHit(10, false);
  // The delay is 0.125 seconds and steps last 0.02: six steps end just before it, the seventh just
  // after.
  Steps(6);  // 0.12 s
  EXPECT_EQ(profile.Coins, 0);
  EXPECT_EQ(level.bricksKilled, 0);
  EXPECT_TRUE(object);
  Steps(1);  // 0.14 s
  EXPECT_EQ(profile.Coins, 7);
  EXPECT_EQ(level.bricksKilled, 1);
  EXPECT_FALSE(object);
}

TEST_F(OreKillerTest, TwoBlocksDyingInOneStepArePaidOnceEach) {
  OreBox* a = MakeBlock(1, {0, 0});
  OreBox* b = MakeBlock(2, {2, 0});
  a->OnHit(10, false);
  b->OnHit(40, false);
  Steps(20);
  // 7 for the first block and 3 for the second, with both queued at the same moment.
  EXPECT_EQ(profile.Coins, 10);
  EXPECT_EQ(level.bricksKilled, 2);
  EXPECT_EQ(killer->Waiting(), 0);
}

TEST_F(OreKillerTest, BlockRemovedWhileWaitingIsNeitherPaidNorCounted) {
  OreBox* block = MakeBlock(1, {0, 0});
  block->OnHit(10, false);
  // Removed after it was queued but before its delay is over. The killer has to drop the entry
  // without paying, and the queue must still end up empty.
  Destroy(&block->GetGameObject());
  Steps(10);
  EXPECT_EQ(profile.Coins, 0);
  EXPECT_EQ(level.bricksKilled, 0);
  EXPECT_EQ(killer->Waiting(), 0);
}

TEST_F(OreKillerTest, GoldRushChanceDecidesTheDoubleReward) {
  // Level 0 of the skill gives a chance of 0 and level 1 gives 100, so the outcome is certain both
  // times. GiveReward returns the amount it paid, doubled included.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(killer->GiveReward(1, {}), 7);
  SetGoldRush(1);  // 100 percent
  for (int i = 0; i < 20; ++i) EXPECT_EQ(killer->GiveReward(1, {}), 14);
  EXPECT_EQ(profile.Coins, 20 * 7 + 20 * 14);
}

TEST_F(OreKillerTest, BlocksWhoseKillerHasGoneAreLeftWithOneError) {
  OreBox* first = MakeBlock(1, {0, 0});
  DestroyImmediate(&killer->GetGameObject());
  // A block that dies with no killer is left for the level to clear, never a crash.
  first->OnHit(99, false);
  MakeBlock(1, {2, 0})->OnHit(99, false);
  // Two blocks died without a killer, yet the error is logged once and not per block.
  EXPECT_EQ(Logs().Errors().size(), 1u);
}

// The level's effects: the burst of a destroyed block, the crit label and the gold label,
// as plain stand-ins that show what the blocks asked of them.
class BlockEffectsTest : public DigScene {
 protected:
  void SetUp() override {
    DigScene::SetUp();
    // A life of 5 seconds outlasts the 0.2 seconds these tests step, so a copy once shown is still
    // there to be found. The camera check is off, so an effect appears wherever the block stands.
    auto entry = [](FxType type, Template made) {
      Fx effect;
      effect.fxType = type;
      effect.fxTemplate = std::move(made);
      effect.poolSize = 2;
      effect.lifeTime = 5;
      effect.onlyVisibleByCamera = false;
      return effect;
    };
    settings.effects = {entry(FxType::OreExplosion, {"Burst",
                                                     [](GameObject& root) {
                                                       auto* burst = root.AddComponent<OreExplosionFx>();
                                                       burst->chunks = root.AddComponent<ParticleSystem>();
                                                       burst->chunks->playOnAwake = false;
                                                     }}),
                        entry(FxType::GreatLabel, {"Great", [](GameObject&) {}}),
                        entry(FxType::CoinGold, {"Gold", [](GameObject& root) {
                                                   root.AddComponent<FxPopLabel>()->face = root.AddComponent<Text>();
                                                 }})};
    GameObject* object = GameObject::Create("FxManager");
    // The object is inactive while the manager is added, so its settings are in place before it
    // first wakes.
    object->SetActive(false);
    fx = object->AddComponent<FxManager>();
    fx->settings = &settings;
    object->SetActive(true);
  }
  // Pooled copies are children of the manager and carry their template's name. Idle ones are
  // inactive and skipped, so null means the effect was not shown.
  GameObject* ShownCopy(const char* name) const {
    for (Transform* copy : fx->GetTransform().Children()) {
      if (copy->GetGameObject().ActiveSelf() && copy->GetGameObject().Name() == name) return &copy->GetGameObject();
    }
    return nullptr;
  }
  FxManagerSettings settings;
  FxManager* fx = nullptr;
};

TEST_F(BlockEffectsTest, CritShowsTheLabelAndADestroyedBlockBurstsInItsColour) {
  OreBox* block = MakeBlock(2, {0, 0});  // a black block
  block->OnHit(1, false);
  EXPECT_EQ(ShownCopy("Great"), nullptr);
  block->OnHit(1, true);
  EXPECT_NE(ShownCopy("Great"), nullptr);
  // The two earlier hits took 1 and 2 of 40 hit points, so this is the one that kills.
  block->OnHit(100, false);
  EXPECT_EQ(ShownCopy("Burst"), nullptr);  // not before the delay
  Steps(10);
  GameObject* burst = ShownCopy("Burst");
  ASSERT_NE(burst, nullptr);
  // The chunks take the colour of the block's material; this block is black, so red must be 0.
  Color chunks = burst->GetComponent<ParticleSystem>()->GetMaterial().MainColor();
  EXPECT_FLOAT_EQ(chunks.r, 0.0f);
  EXPECT_EQ(ShownCopy("Gold"), nullptr);  // no gold rush: no coin label
}

TEST_F(BlockEffectsTest, GoldRushShowsTheDoubledReward) {
  SetGoldRush(1);
  MakeBlock(1, {0, 0})->OnHit(100, false);
  Steps(10);
  EXPECT_EQ(profile.Coins, 14);
  GameObject* label = ShownCopy("Gold");
  ASSERT_NE(label, nullptr);
  // The label shows the whole amount paid, 7 doubled to 14, followed by the coin sprite tag.
  EXPECT_EQ(label->GetComponent<Text>()->GetText(), "+14<sprite name=\"coin_o\">");
}

using BrickExploderTest = DigScene;

TEST_F(BrickExploderTest, BrokenPickaxeFliesAwayAndSpins) {
  GameObject* model = GameObject::Create("Pickaxe");
  model->GetTransform().SetPosition({0, 1, 0});
  BrickExploder exploder;
  exploder.explosionForce = 50;
  // The model has no body yet; the burst adds a Rigidbody and lets it move freely under gravity.
  exploder.ExplodePickaxe(model->GetTransform(), {0, 0, 2});
  auto* body = model->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->useGravity);
  EXPECT_FALSE(body->isKinematic);
  Steps(5);
  EXPECT_GT(body->angularVelocity.Magnitude(), 0.0f);
  EXPECT_LT(model->GetTransform().Position().z, 0.0f);  // pushed away from the burst at z 2

  // A second burst reuses the body.
  exploder.ExplodePickaxe(model->GetTransform(), {0, 0, 2});
  std::vector<Rigidbody*> bodies;
  model->GetComponents(bodies);
  // Breaking the same model again after a revive must not pile up a second body on it.
  EXPECT_EQ(bodies.size(), 1u);
}

using CritFxTest = DigScene;

TEST_F(CritFxTest, LabelPopsUpAndFadesEachTimeItIsShown) {
  GameObject* label = GameObject::Create("Crit");
  // Hidden while it is put together, so the animation first starts when the label is shown with
  // its canvas group set.
  label->SetActive(false);
  auto* group = label->AddComponent<CanvasGroup>();
  auto* fx = label->AddComponent<CritFx>();
  fx->canvas = group;
  // The second round proves that showing the label again puts its height and alpha back before it
  // plays.
  for (int shown = 0; shown < 2; ++shown) {
    label->SetActive(true);
    // Read before any step: the starting pose is set on showing, so the label never flashes at its
    // old place.
    EXPECT_FLOAT_EQ(label->GetTransform().LocalPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // By now the rise from -50 to 50 is over and the label is still opaque; the fade ends within
    // the next 0.6 seconds.
    StepSeconds(0.3f);
    EXPECT_NEAR(label->GetTransform().LocalPosition().y, 50.0f, 1e-3f);
    EXPECT_NEAR(label->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    StepSeconds(0.6f);
    EXPECT_NEAR(group->alpha, 0.0f, 1e-3f);
    int tweens = Tweens::ActiveCount();
    label->SetActive(false);
    // Hiding the label leaves the tween count as it was.
    EXPECT_EQ(Tweens::ActiveCount(), tweens);
  }
}

}  // namespace
}  // namespace ow::game::test
