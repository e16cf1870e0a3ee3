/*
 * Checks how computer-driven agents choose a target and move to it in a small physics scene of
 * ground and wall boxes. DMBotBrain picks a visible coin or else a wander point, watches its
 * progress, and writes a direction into its own InputControls, which AgentMover turns into motion.
 * CoinsHunter is tested as a simpler chaser on the same CoinsController. The remaining cases cover
 * wall sliding, orb placement over ground and the difficulty tables. Boxes must stand before a
 * brain thinks, because its choices depend on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/arena/AgentMover.h"
#include "game/arena/BotsDifficulty.h"
#include "game/arena/CoinsController.h"
#include "game/arena/CoinsHunter.h"
#include "game/arena/DMBotBrain.h"
#include "game/arena/GridSpawner.h"
#include "game/core/events/ScriptableEvent.h"
#include "game/core/profile/PlayerData.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

constexpr int WALL = 8;
constexpr int GROUND = 9;

class BotBrainTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<Physics3DSystem>(); }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    LayerMask::SetLayerName(WALL, "Wall");
    // The ground layer is named "Water". Boxes are put on a layer by number, so this is where
    // number and name are tied together.
    LayerMask::SetLayerName(GROUND, "Water");
  }
  // The position is the centre of the box: a ground box one unit thick at y = -0.5 has its top at
  // y = 0.
  static GameObject& Box(const char* name, Vector3 at, Vector3 size, int layer) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->GetTransform().SetPosition(at);
    go->AddComponent<BoxCollider>()->size = size;
    return *go;
  }
  // The mover and the coin list are handed over before Awake, which is called by hand so that the
  // brain is ready without a frame passing.
  DMBotBrain& Bot(Vector3 at) {
    GameObject* go = GameObject::Create("bot");
    go->GetTransform().SetPosition(at);
    auto* mover = go->AddComponent<AgentMover>();
    auto* brain = go->AddComponent<DMBotBrain>();
    brain->moveableBody = mover;
    brain->findCoin.coinsController = &coins;
    brain->Awake();
    return *brain;
  }
  GameObject& Coin(Vector3 at) {
    GameObject* go = GameObject::Create("coin");
    go->GetTransform().SetPosition(at);
    coins.AddCoin(*go);
    return *go;
  }
  // Shared by the bots, the hunter and the Coin helper, so a coin taken by one is gone for the
  // others.
  CoinsController coins;
};

TEST_F(BotBrainTest, WanderPointIsOnTheGroundAndNeverThroughAWall) {
  // Ground 40 x 40 whose top is at y = 0; a wall along x = 2 from z = -20 to 20.
  Box("ground", {0, -0.5f, 0}, {40, 1, 40}, GROUND);
  Box("wall", {2, 1, 0}, {0.5f, 4, 40}, WALL);
  DMBotBrain& brain = Bot({0, 0, 0});
  // The point differs from call to call, so fifty draws are checked. Each lies 6 to 8 units away
  // on the ground plane. The wall spans the whole depth of the ground, so any point beyond x = 2
  // would have to be reached through it.
  for (int i = 0; i < 50; ++i) {
    GameObject* target = brain.wander.FindTarget();
    ASSERT_NE(target, nullptr);
    Vector3 p = target->GetTransform().Position();
    float d = std::hypot(p.x, p.z);
    EXPECT_GE(d, 6 - 1e-3f);
    EXPECT_LE(d, 8 + 1e-3f);
    EXPECT_LT(p.x, 2) << "through the wall";
    EXPECT_EQ(p.y, 0);
  }
  // Off the ground every attempt fails: the bot's own position.
  DMBotBrain& far = Bot({100, 0, 100});
  Vector3 p = far.wander.FindTarget()->GetTransform().Position();
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.z, 100);
}

TEST_F(BotBrainTest, ThinkingPrefersACoinInSightToWandering) {
  Box("ground", {0, -0.5f, 0}, {40, 1, 40}, GROUND);
  Box("wall", {-2, 1, 0}, {0.5f, 4, 40}, WALL);
  Coin({-4, 0, 0});  // behind the wall
  DMBotBrain& brain = Bot({0, 0, 0});
  // The one coin is 4 units away but hidden, so the bot wanders. This call alone proves that sight
  // counts, since the coin added next is nearer anyway.
  brain.Think();
  EXPECT_EQ(brain.State(), DMBotBrain::BranState::Wander);
  GameObject& near = Coin({3, 0, 0});
  Coin({5, 0, 0});
  brain.Think();  // a wandering bot looks again
  EXPECT_EQ(brain.State(), DMBotBrain::BranState::ChaseCoin);
  EXPECT_EQ(brain.CurrentTarget(), &near);
}

TEST_F(BotBrainTest, ATakenCoinMakesTheChaserChooseAnewAtOnce) {
  Box("ground", {0, -0.5f, 0}, {40, 1, 40}, GROUND);
  GameObject& first = Coin({3, 0, 0});
  GameObject& second = Coin({0, 0, 5});
  DMBotBrain& brain = Bot({0, 0, 0});
  brain.Think();
  ASSERT_EQ(brain.CurrentTarget(), &first);
  GameObject* other = GameObject::Create("other");
  // The coin is marked as taken before the brain hears of it; otherwise it would still be the
  // nearest choice at 3 units, ahead of the second at 5. No further Think call is needed.
  coins.Collect(first, *other);
  brain.OnCoinCollected(first);
  EXPECT_EQ(brain.CurrentTarget(), &second);
  EXPECT_EQ(brain.State(), DMBotBrain::BranState::ChaseCoin);
}

TEST_F(BotBrainTest, StuckCloseToTheTargetReThinks) {
  struct Row {
    const char* name;
    float secondX;  // where the bot is at the second check; the target is at x = 2.5
    bool rethinks;
  };
  // Progress is measured in squared distance. From x = 1 it falls from 6.25 to 2.25, which is
  // enough. From x = 0.01 it is 6.2001, a gain of about 0.05, which counts as stuck. From x = -0.2
  // it grows to 7.29.
  for (Row row :
       std::vector<Row>{{"closer by 4", 1, false}, {"closer by 0.05", 0.01f, true}, {"farther", -0.2f, true}}) {
    GameObject* target = GameObject::Create("target");
    target->GetTransform().SetPosition({2.5f, 0, 0});
    // Each row needs a new bot, because the distance recorded by the first check stays with the
    // brain.
    DMBotBrain& brain = Bot({0, 0, 0});
    bool rethought = false;
    brain.SetTarget(
        target, [&] { rethought = true; }, 0);
    brain.CheckTarget();  // d² 6.25 < 9: recorded
    brain.GetTransform().SetPosition({row.secondX, 0, 0});
    brain.CheckTarget();
    EXPECT_EQ(rethought, row.rethinks) << row.name;
    Destroy(&brain.GetGameObject());
    Destroy(target);
    Step();
  }
}

TEST_F(BotBrainTest, SteersThroughItsOwnInputChannel) {
  Box("ground", {0, -0.5f, 0}, {40, 1, 40}, GROUND);
  Coin({0, 0, 5});
  DMBotBrain& brain = Bot({0, 0, 0});
  auto* mover = brain.GetGameObject().GetComponent<AgentMover>();
  // Bot and mover must share one input object, or the brain would steer without the body moving.
  ASSERT_EQ(mover->input, &brain.Input());
  brain.Think();
  brain.CheckTarget();
  // The coin lies along +z, which is inputY, so the direction should settle at (0, 1). After 60
  // updates inputY has to be within 0.02 of 1.
  for (int i = 0; i < 60; ++i) brain.UpdateInput();
  EXPECT_NEAR(brain.Input().inputX, 0, 1e-3f);
  EXPECT_NEAR(brain.Input().inputY, 1, 2e-2f);
  // Stop also clears the input, so the mover does not keep walking in the last direction.
  brain.Stop();
  EXPECT_EQ(brain.Input().inputY, 0);
  EXPECT_FALSE(brain.Enabled());
}

class BotsDifficultyTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override { engine.AddSystem<PreferencesStore>(DataDir()); }
};

TEST_F(BotsDifficultyTest, LevelNumberPastTheArraysUsesTheLastEntry) {
  PlayerData profile;
  BotsDifficulty difficulty;
  difficulty.playerData = &profile;
  difficulty.botsActivationTimeByPlayerWins = {3, 2, 1};
  difficulty.botsUseBoostersOnStart = {false, true};
  struct Row {
    int win;
    float time;
    bool boosters;
  };
  // Wins count from 1, so win 1 reads entry 0, and 0 is held at the first entry. Each array is
  // held at its own end: win 3 reads the third time but already repeats the second booster flag.
  for (Row row : std::vector<Row>{{1, 3, false}, {2, 2, true}, {3, 1, true}, {40, 1, true}, {0, 3, false}}) {
    profile.CurrentWin = row.win;
    EXPECT_EQ(difficulty.GetBotsActivationTime(), row.time) << row.win;
    EXPECT_EQ(difficulty.GetUseBotsBoostersOnStart(), row.boosters) << row.win;
  }
}

}  // namespace
}  // namespace ow::game

namespace ow::game {
namespace {

TEST_F(BotBrainTest, MoverStopsAtAWallAndSlidesAlongIt) {
  Box("wall", {0, 1, 2}, {40, 4, 0.5f}, WALL);  // across +z, 1.75 ahead
  GameObject* go = GameObject::Create("agent");
  auto* mover = go->AddComponent<AgentMover>();
  InputControls input;
  mover->input = &input;
  // The direction has length 1. At 4.5 units a second, two seconds without a wall would carry the
  // agent 5.4 along x and 7.2 along z. The wall has to stop the z part alone, at least 0.4 short
  // of its face at 1.75.
  input.SetAxis(0.6f, 0.8f);
  StepSeconds(2);
  Vector3 p = go->GetTransform().Position();
  EXPECT_GT(p.x, 3);             // kept sliding along x
  EXPECT_LT(p.z, 1.75f - 0.4f);  // never into the wall
  EXPECT_GT(p.z, 1);
}

}  // namespace
}  // namespace ow::game

namespace ow::game {
namespace {

TEST_F(BotBrainTest, CoinsHunterTakesTheNearestCoinAndDropsOneTakenByAnother) {
  GameObject& far = Coin({0, 0, 6});
  GameObject& near = Coin({2, 0, 0});
  GameObject* go = GameObject::Create("hunter");
  auto* mover = go->AddComponent<AgentMover>();
  auto* hunter = go->AddComponent<CoinsHunter>();
  hunter->moveableBody = mover;
  hunter->coinsController = &coins;
  hunter->Awake();
  Step();
  EXPECT_EQ(hunter->CurrentTarget(), &near);
  // Stops as soon as the coin is taken, with 180 frames as the limit. A taken coin is switched off
  // and not destroyed at once, so the reference can still be read.
  for (int i = 0; i < 180 && near.ActiveSelf(); ++i) Step();  // 4.5 units a second
  EXPECT_FALSE(near.ActiveSelf());
  Step();
  EXPECT_EQ(coins.CollectedCount(), 1);
  EXPECT_EQ(hunter->CurrentTarget(), &far);
  GameObject* other = GameObject::Create("other");
  // The hunter lets go during Collect itself: no frame passes before the next check, and with no
  // coin left its target is null.
  coins.Collect(far, *other);
  EXPECT_EQ(hunter->CurrentTarget(), nullptr);
}

TEST_F(BotBrainTest, GridSpawnerPlacesOrbsOnlyOverTheGround) {
  Box("ground", {-2, -0.5f, 0}, {4, 1, 10}, GROUND);  // x from -4 to 0
  GameObject* go = GameObject::Create("spawner");
  auto* spawner = go->AddComponent<GridSpawner>();
  spawner->gridSizeX = 6;  // x offsets -3 .. 2
  spawner->gridSizeY = 2;
  // Spawning is left to the explicit call below, so the count comes from that call.
  spawner->spawnOnStart = false;
  spawner->orbTemplate = [](Transform& parent) { return GameObject::Create("orb", &parent); };
  spawner->Spawn();
  EXPECT_EQ(go->GetTransform().ChildCount(), 8);  // x = -3 .. 0, two rows
  ScriptableEvent event;
  spawner->spawnInPositionEvent = &event;
  // The event was assigned after the component was added, so OnEnable is called by hand to
  // subscribe to it.
  spawner->OnEnable();
  event.VectorParameter = {-1, 5, 2};
  event.Invoke();
  event.VectorParameter = {3, 0, 0};  // no ground there
  event.Invoke();
  ASSERT_EQ(go->GetTransform().ChildCount(), 9);
  Vector3 p = go->GetTransform().GetChild(8)->Position();
  EXPECT_EQ(p.x, -1);
  // The event asked for height 5, but the orb is set down on the ground's top.
  EXPECT_EQ(p.y, 0);
  spawner->OnDisable();
  spawner->spawnInPositionEvent = nullptr;  // the event goes with this test
}

}  // namespace
}  // namespace ow::game
