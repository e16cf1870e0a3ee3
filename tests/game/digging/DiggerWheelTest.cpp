/*
 * Runs a digging wheel built by DiggerWheelBuilder against blocks from DigScene. Most tests call
 * OnTriggerEnter2D on a slot by hand, so the number of hits is exact; one test lets the physics
 * world find the contacts. A hit damages the block and wears the pickaxe by the block's own
 * damage. When a pickaxe breaks, its model flies off, the wheel picks a new spin speed and the
 * level is told. The last tests steer the same root object and watch its movement and the tilt of
 * the head.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/digging/DiggerWheel.h"
#include "game/digging/DiggerWheelBuilder.h"
#include "game/digging/HeadLook.h"
#include "game/digging/InputControls.h"
#include "game/digging/MoveableBody2D.h"
#include "game/digging/PickaxeIngame.h"
#include "game/digging/SimpleRotationAnimation.h"
#include "game/digging/WeaponVisual.h"
#include "tests/game/digging/DigScene.h"

namespace ow::game::test {
namespace {

class DiggerWheelTest : public DigScene {
 protected:
  // The base set-up comes first because it opens the scene the wheel is built in. The wheel is
  // then parked at y -20, far from the blocks at (10, 10), so only the hits made by hand count.
  void SetUp() override {
    DigScene::SetUp();
    // Tier 1: 20 durability, 3 damage; tier 2: 200 durability, 6 damage.
    pickaxes.data = {{1, 20, 3, 0, "wood", Color::White()}, {2, 200, 6, 0, "iron", Color::White()}};
    pickaxes.RebuildDB();
    root = DiggerWheelBuilder::Build(GameContext::Of(GetEngine()), &input);
    root->GetTransform().SetPosition({0, -20, 0});
    wheel = root->GetComponent<DiggerWheel>();
    wheel->db = &pickaxes;
  }
  // Puts a pickaxe of `tier` on each of the first `count` slots.
  void Arm(int count, int tier = 1, int crit = 0) {
    // The models must hang on their mounts before OnGameStart, since a slot without a model is
    // switched off there and stays dead, even after a revive.
    for (int i = 0; i < count; ++i) {
      Transform* mount = wheel->slots[static_cast<size_t>(i)]->GetTransform().GetChild(0);
      DiggerWheelBuilder::BuildPickaxeModel(tier, Color::White(), mount);
    }
    wheel->OnGameStart(&level, crit);
  }
  // The rotator turns clockwise, which is a negative z speed; the sign is flipped so tests compare
  // positive numbers.
  float Spin() const { return -wheel->rotator->rotateSpeed.z; }
  PickaxeIngame& SlotAt(int i) const { return *wheel->slots[static_cast<size_t>(i)]; }
  Collider2D& BodyOf(OreBox* block) const { return *block->GetComponent<BoxCollider2D>(); }
  Color WearColor(int i) const {
    return SlotAt(i).GetWeapon()->GetRenderer()->GetMaterial().GetColor(Material::MAIN_COLOR);
  }

  PickaxesDB pickaxes;
  InputControls input;
  GameObject* root = nullptr;
  DiggerWheel* wheel = nullptr;
};

TEST_F(DiggerWheelTest, SpinsFasterTheFewerPickaxesAreLeft) {
  struct Case {
    int alive;
    float speed;
  };
  // Speed grows linearly with the share of slots lost. With 3 of 8 alive, 5/8 of the 110 between
  // 250 and 360 is added: 250 + 68.75 = 318.75.
  for (Case c : {Case{8, 250}, Case{3, 318.75f}, Case{2, 332.5f}, Case{1, 346.25f}, Case{0, 360}}) {
    EXPECT_FLOAT_EQ(DiggerWheel::SpinSpeed({250, 360}, c.alive, 8), c.speed) << c.alive;
  }
  Arm(3);
  EXPECT_TRUE(wheel->rotator->Enabled());
  EXPECT_EQ(wheel->GetAliveWeaponsCount(), 3);
  EXPECT_FLOAT_EQ(Spin(), 318.75f);
  EXPECT_FALSE(SlotAt(3).GetGameObject().ActiveSelf());  // empty slots are off

  OreBox* block = MakeBlock(2, {10, 10});
  // Far more hit points than the test can take away, so the block outlives the pickaxe.
  block->hp = 1000;
  for (int hit = 0; hit < 4; ++hit) SlotAt(0).OnTriggerEnter2D(BodyOf(block));
  EXPECT_TRUE(SlotAt(0).IsDead());
  EXPECT_EQ(wheel->GetAliveWeaponsCount(), 2);
  EXPECT_FLOAT_EQ(Spin(), 332.5f);
  EXPECT_EQ(level.weaponsBroken, 1);
}

TEST_F(DiggerWheelTest, PickaxeOfTwentyBreaksOnItsFourthHitOfADamageFiveBlock) {
  Arm(2);
  OreBox* block = MakeBlock(2, {10, 10});  // 40 hit points, 5 damage back
  block->hp = 1000;
  PickaxeIngame& slot = SlotAt(0);
  for (int hit = 1; hit <= 3; ++hit) {
    slot.OnTriggerEnter2D(BodyOf(block));
    EXPECT_FLOAT_EQ(slot.hp, 20.0f - 5.0f * static_cast<float>(hit));
    EXPECT_FALSE(slot.IsDead()) << hit;
  }
  EXPECT_EQ(block->HP(), 1000 - 3 * 3);
  Color worn = WearColor(0);
  EXPECT_FLOAT_EQ(worn.r, 1.0f);
  // Wear lowers the green channel while red stays full, so green equals the share of durability
  // left: 5 / 20 = 0.25.
  EXPECT_NEAR(worn.g, 0.25f, 1e-4f);  // 5 of 20 left: three quarters worn
  slot.OnTriggerEnter2D(BodyOf(block));
  EXPECT_FLOAT_EQ(slot.hp, 0.0f);
  EXPECT_TRUE(slot.IsDead());
  // A contact delivered after the break in the same step does nothing more.
  slot.OnTriggerEnter2D(BodyOf(block));
  // Still four hits of 3 damage: the fifth contact neither hurt the block nor reported a second
  // break.
  EXPECT_EQ(block->HP(), 1000 - 4 * 3);
  EXPECT_EQ(level.weaponsBroken, 1);
}

TEST_F(DiggerWheelTest, HitsOnADyingBlockStillWearThePickaxe) {
  Arm(1);
  OreBox* block = MakeBlock(1, {10, 10});  // 10 hit points
  // This kills the block before the slot touches it. The contact below then leaves its hit points
  // at 0 but still costs the pickaxe 5 of its 20.
  block->OnHit(10, false);
  SlotAt(0).OnTriggerEnter2D(BodyOf(block));
  EXPECT_EQ(block->HP(), 0);
  EXPECT_FLOAT_EQ(SlotAt(0).hp, 15.0f);
}

TEST_F(DiggerWheelTest, CritChanceOfNoneAndAll) {
  for (int crit : {0, 100}) {
    SCOPED_TRACE(crit);
    Arm(1, 2, crit);
    OreBox* block = MakeBlock(2, {10, 10});
    block->hp = 1000;
    for (int hit = 0; hit < 10; ++hit) SlotAt(0).OnTriggerEnter2D(BodyOf(block));
    // Tier 2 deals 6, so ten hits take 60, or 120 when each one is a crit. The pickaxe loses only
    // 50 of 200 and survives the loop.
    EXPECT_EQ(block->HP(), 1000 - 10 * 6 * (crit == 100 ? 2 : 1));
    // Takes the model off the mount before the next pass arms the same slot; otherwise two models
    // would hang there.
    DestroyImmediate(&SlotAt(0).GetTransform().GetChild(0)->GetChild(0)->GetGameObject());
  }
}

TEST_F(DiggerWheelTest, OnlyBlockLayerContactsHit) {
  Arm(1);
  OreBox* block = MakeBlock(2, {10, 10});
  // The same block on another layer: neither side of the contact takes damage.
  block->GetGameObject().SetLayer(0);
  SlotAt(0).OnTriggerEnter2D(BodyOf(block));
  EXPECT_EQ(block->HP(), 40);
  EXPECT_FLOAT_EQ(SlotAt(0).hp, 20.0f);
}

TEST_F(DiggerWheelTest, LastPickaxeBreakingKeepsTheSpinAndTellsTheLevel) {
  Arm(1);
  EXPECT_FLOAT_EQ(Spin(), 346.25f);
  OreBox* block = MakeBlock(2, {10, 10});
  block->hp = 1000;
  for (int hit = 0; hit < 4; ++hit) SlotAt(0).OnTriggerEnter2D(BodyOf(block));
  EXPECT_EQ(wheel->GetAliveWeaponsCount(), 0);
  // The speed is not recomputed when nothing is left alive; it stays at the value for one pickaxe
  // and does not jump to 360.
  EXPECT_FLOAT_EQ(Spin(), 346.25f);
  EXPECT_EQ(level.weaponsBroken, 1);
}

TEST_F(DiggerWheelTest, BrokenPickaxeFliesOffThenWaitsHiddenOnItsMount) {
  Arm(2);
  // Each slot's first child is the mount, and the model hangs below it. Both are fetched before
  // the break, because the model leaves its parent when it flies off.
  Transform* mount = SlotAt(0).GetTransform().GetChild(0);
  GameObject* model = &mount->GetChild(0)->GetGameObject();
  OreBox* block = MakeBlock(2, {10, 10});
  block->hp = 1000;
  for (int hit = 0; hit < 4; ++hit) SlotAt(0).OnTriggerEnter2D(BodyOf(block));
  EXPECT_EQ(model->GetTransform().Parent(), nullptr);
  auto* body = model->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic);
  Vector3 before = model->GetTransform().Position();
  // After half a second the model is still in flight; 1.1 seconds after the break it is back on
  // its mount, hidden and kinematic, so physics no longer moves it.
  StepSeconds(0.5f);
  EXPECT_GT(Vector3::Distance(model->GetTransform().Position(), before), 0.1f);
  StepSeconds(0.6f);
  EXPECT_EQ(model->GetTransform().Parent(), mount);
  EXPECT_FALSE(model->ActiveSelf());
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FLOAT_EQ(model->GetTransform().LocalPosition().Magnitude(), 0.0f);
}

TEST_F(DiggerWheelTest, ReviveRestoresEveryPickaxeWithAModel) {
  Arm(3);
  OreBox* block = MakeBlock(2, {10, 10});
  block->hp = 1000;
  for (int hit = 0; hit < 4; ++hit) SlotAt(0).OnTriggerEnter2D(BodyOf(block));
  // The three slots are brought to different states before the revive: one returned and hidden,
  // one in mid-flight, one worn but alive.
  StepSeconds(1.5f);  // the model is back, hidden, on its mount
  for (int hit = 0; hit < 4; ++hit) SlotAt(1).OnTriggerEnter2D(BodyOf(block));
  Steps(5);  // this one is still flying
  SlotAt(2).OnTriggerEnter2D(BodyOf(block));
  EXPECT_EQ(wheel->GetAliveWeaponsCount(), 1);

  wheel->Revive();
  EXPECT_EQ(wheel->GetAliveWeaponsCount(), 3);
  EXPECT_FLOAT_EQ(Spin(), 318.75f);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    PickaxeIngame& slot = SlotAt(i);
    EXPECT_FALSE(slot.IsDead());
    EXPECT_FLOAT_EQ(slot.hp, 20.0f);
    Transform* mount = slot.GetTransform().GetChild(0);
    // The flying model must be back on its mount at once, without a copy beside it.
    ASSERT_EQ(mount->ChildCount(), 1);
    EXPECT_TRUE(mount->GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(WearColor(i).g, 1.0f);
  }
  EXPECT_TRUE(SlotAt(3).IsDead());  // no model: stays empty
  StepSeconds(1.5f);                // the cancelled return does not hide a revived model
  EXPECT_TRUE(SlotAt(1).GetTransform().GetChild(0)->GetChild(0)->GetGameObject().ActiveSelf());
}

TEST_F(DiggerWheelTest, SpinningSlotsHitABlockThroughThePhysicsWorld) {
  Arm(8, 2);
  root->GetTransform().SetPosition({0, 0, 0});
  // The block sits just outside the ring radius, on the path of the passing slots.
  OreBox* block = MakeBlock(2, {DiggerWheelBuilder::RING_RADIUS + 0.4f, 0.0f});
  block->hp = 1000;
  Steps(100);  // two seconds: each slot passes the block about twice
  // Without crits each hit takes 6, so the lost hit points give the number of hits.
  int hits = (1000 - block->HP()) / 6;
  EXPECT_GE(hits, 8);
  EXPECT_LE(hits, 24);
  float worn = 0;
  for (PickaxeIngame* slot : wheel->slots) worn += 200.0f - slot->hp;
  // The slots together must have lost 5 for each hit the block took, so no contact counted on one
  // side only.
  EXPECT_FLOAT_EQ(worn, 5.0f * static_cast<float>(hits));
}

TEST_F(DiggerWheelTest, SpinnerTurnsClockwiseAtItsSpeed) {
  Arm(8);
  Steps(10);  // 0.2 s at 250 degrees per second
  // Euler angles are read as 0 to 360, so 50 degrees clockwise shows as 310.
  float angle = wheel->rotator->GetTransform().LocalEulerAngles().z;
  EXPECT_NEAR(angle, 360.0f - 50.0f, 0.01f);
}

class MoveableBodyTest : public DiggerWheelTest {
 protected:
  MoveableBody2D& Mover() const { return *root->GetComponent<MoveableBody2D>(); }
  Vector2 Where() const { return root->GetComponent<Rigidbody2D>()->Position(); }
};

TEST_F(MoveableBodyTest, SteeringMovesAtOneSpeedOutsideTheDeadZone) {
  int moved = 0;
  int stopped = 0;
  // Each physics step calls one of the two listeners, which makes the counts below exact.
  Mover().AddListener([&] { ++moved; }, [&] { ++stopped; });
  Mover().movementSpeed = 5;
  Steps(1);
  Vector2 start = Where();

  input.SetDirection({0.03f, 0.04f});
  Steps(5);
  EXPECT_FLOAT_EQ(Vector2::Distance(Where(), start), 0.0f);
  // One step before the steering was set and five inside the dead zone, where a push of length
  // 0.05 counts as none.
  EXPECT_EQ(stopped, 6);
  EXPECT_EQ(moved, 0);

  // This push has length 0.5 and is scaled to a unit direction of (0.6, 0.8). At 5 units per
  // second for 0.2 seconds the wheel moves exactly one unit along it.
  input.SetDirection({0.3f, 0.4f});
  Steps(10);  // 0.2 s at 5 units per second, whatever the push
  Vector2 step = Where() - start;
  EXPECT_NEAR(step.x, 0.6f, 1e-3f);
  EXPECT_NEAR(step.y, 0.8f, 1e-3f);
  EXPECT_EQ(moved, 10);

  Mover().movementSpeed = 0;
  start = Where();
  input.SetDirection({1, 0});
  Steps(10);  // the floor speed of 0.1 units per second
  EXPECT_NEAR(Where().x - start.x, 0.02f, 1e-4f);

  // The steering still points right, so only Stop() can be holding the wheel in place.
  Mover().Stop();
  start = Where();
  Steps(10);
  EXPECT_FLOAT_EQ(Vector2::Distance(Where(), start), 0.0f);
}

TEST_F(MoveableBodyTest, BlocksStopTheWheelUntilTheyBreak) {
  root->GetTransform().SetPosition({0, 0, 0});
  Mover().movementSpeed = 3;
  // A wall of strong blocks to the right, out of the slots' reach.
  for (int y = -3; y <= 3; ++y) MakeBlock(2, {3.0f, static_cast<float>(y)})->hp = 100000;
  Steps(1);
  input.SetDirection({1, 0});
  Steps(100);
  // At 3 units per second the wheel would reach x 6 in this time. The wall stops the hub, of
  // radius 0.55, near 1.95.
  EXPECT_LT(Where().x, 2.5f - 0.55f + 0.05f);  // the hub rests against the wall
  EXPECT_GT(Where().x, 1.0f);
  EXPECT_NEAR(Where().y, 0.0f, 0.05f);
}

TEST_F(DiggerWheelTest, HeadTiltsTowardTheSteeringAndBack) {
  auto* look = root->GetComponent<HeadLook>();
  input.SetDirection({1, 0});
  // The tilt eases toward its target, so the test waits for it to settle before comparing.
  StepSeconds(3);
  EXPECT_NEAR(look->LastDirection().y, -10.0f, 0.05f);
  EXPECT_NEAR(look->LastDirection().x, 0.0f, 1e-4f);
  input.SetDirection({});
  StepSeconds(3);
  EXPECT_NEAR(look->LastDirection().y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace ow::game::test
