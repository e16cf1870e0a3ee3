/*
 * Checks how an arena agent gains and loses power. Experience fed to DeathMatchAgentPower turns
 * into levels, the level is read off the speed and view-radius curves, and leaving the top level
 * switches on a magnet. A separate table covers the levels and prices of unit upgrades. The
 * AgentTest cases then put whole agents on one shared DeathMatchController, which settles head
 * collisions and passes level changes on to its listeners.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/arena/DeathMatchAgent.h"
#include "game/arena/DeathMatchAgentPower.h"
#include "game/arena/DeathMatchAgentPowerData.h"
#include "game/arena/DeathMatchController.h"
#include "game/arena/UnitLevelups.h"
#include "game/arena/UnitMagnetController.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

TEST(AgentPowerTest, ExperienceBecomesLevels) {
  struct Row {
    std::vector<int> gains;
    int level, exp;
  };
  // A level costs 7 experience: 15 is 7 + 7 + 1, so two levels and 1 left over. At level 20 the
  // surplus is dropped: 210 would pay for 30 levels, yet the experience reads 0.
  const std::vector<Row> table = {
      {{15}, 3, 1},       // two levels at once, 1 left
      {{-3}, 1, 3},       // a negative gain still adds
      {{6, 1}, 2, 0},     // exactly one level
      {{7 * 30}, 20, 0},  // held at the maximum
  };
  for (const Row& row : table) {
    DeathMatchAgentPower power;
    for (int g : row.gains) power.GainExp(g);
    EXPECT_EQ(power.GetLevel(), row.level) << row.gains[0];
    EXPECT_EQ(power.GetCurrentExp(), row.exp) << row.gains[0];
  }
}

TEST(AgentPowerTest, LevelStaysInRangeAndTheMaximumSwitchesTheMagnet) {
  DeathMatchAgentPower power;
  UnitMagnetController magnet;
  power.magnetController = &magnet;
  power.ChangeLevel(-5);
  EXPECT_EQ(power.GetLevel(), 1);
  struct Step {
    int delta, level;
    bool killFirst, magnetOn;
  };
  // The last two: a drop from 19 to 18 leaves a magnet switched off by hand as it is.
  const std::vector<Step> steps = {{25, 20, false, false},
                                   {-1, 19, false, true},
                                   {-1, 18, false, true},
                                   {1, 19, true, false},
                                   {-1, 18, false, false}};
  // The steps share one power object, so each starts from the level the last one left. The magnet
  // comes on when the level falls from 20 to 19; climbing from 18 to 19 does not start it again.
  for (const Step& s : steps) {
    if (s.killFirst) magnet.Kill();
    power.ChangeLevel(s.delta);
    EXPECT_EQ(power.GetLevel(), s.level);
    EXPECT_EQ(magnet.IsOn(), s.magnetOn) << s.level;
  }
}

TEST(AgentPowerTest, CurvesAtTheEnds) {
  DeathMatchAgentPowerData data;
  struct Row {
    int level;
    float speed, radius;
  };
  // The level is taken as a share of 100 and held within 0 and 1. Speed runs from 4.5 to 7, so
  // level 20 gives 4.5 + 0.2 * 2.5 = 5, and level 250 reads like level 100.
  for (Row row : std::vector<Row>{{1, 4.525f, 10.9f}, {20, 5.0f, 28.0f}, {0, 4.5f, 10}, {250, 7, 100}}) {
    EXPECT_NEAR(data.GetSpeedByPower(row.level), row.speed, 1e-4f) << row.level;
    EXPECT_NEAR(data.GetFOVRadiusByPower(row.level), row.radius, 1e-4f) << row.level;
  }
  // The curve's value is a share of the span from 10 to 100, so an end value of 0.5 gives 10 + 0.5
  // * 90 = 55.
  data.fovCurve = AnimationCurve::Linear(0, 0, 1, 0.5f);
  EXPECT_NEAR(data.GetFOVRadiusByPower(100), 55, 1e-3f);
}

TEST(AgentPowerTest, UnitLevelsTakeTheFirstEntries) {
  UnitLevelups levels;
  levels.levels = {{10, {UnitParameterType::SpeedPowerupDuration, 4}},
                   {20, {UnitParameterType::MagnetDuration, 2}},
                   {30, {UnitParameterType::SpeedPowerupDuration, 5}}};
  struct Row {
    int level;
    float speed;
    int price;
  };
  // Level n applies the first n - 1 entries and pays the price of entry n, counting from 1. A
  // later entry for the same parameter replaces the earlier one: level 4 reads 5, not 4 + 5. Past
  // the last entry the price is 0.
  for (Row row : std::vector<Row>{{0, 3, 0}, {1, 3, 10}, {2, 4, 20}, {3, 4, 30}, {4, 5, 0}, {9, 5, 0}}) {
    std::map<UnitParameterType, float> p;
    levels.GetUnitParameters(p, row.level);
    EXPECT_EQ(p[UnitParameterType::SpeedPowerupDuration], row.speed) << row.level;
    EXPECT_EQ(levels.GetUnitUpgradePrice(row.level), row.price) << row.level;
  }
  EXPECT_EQ(levels.GetUnitMaxLevel(), 4);
}

class AgentTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
  }
  DeathMatchAgent& Agent(int id, int level) {
    GameObject* go = GameObject::Create("agent" + std::to_string(id));
    auto* agent = go->AddComponent<DeathMatchAgent>();
    // The controller and the id are set before OnStart, and the level is raised after it from the
    // starting level 1.
    agent->deathMatchController = &match;
    agent->SetAgentId(id);
    agent->OnStart();
    agent->ChangeLevel(level - 1);
    return *agent;
  }
  DeathMatchController match;
};

TEST_F(AgentTest, HeadCollisionGoesToTheHigherLevelThenTheLowerId) {
  struct Row {
    int idA, levelA, idB, levelB, winner;
  };
  for (Row row : std::vector<Row>{{2, 5, 3, 5, 2}, {3, 5, 2, 5, 2}, {4, 6, 1, 5, 4}, {0, 1, 5, 2, 5}}) {
    DeathMatchController fresh;
    // Assigning over the member clears the last row's state but keeps its address, which the
    // agents hold as a pointer.
    match = fresh;
    DeathMatchAgent& a = Agent(row.idA, row.levelA);
    DeathMatchAgent& b = Agent(row.idB, row.levelB);
    int winner = -1;
    int reports = 0;
    match.onHeadCollision = [&](DeathMatchAgent& w, DeathMatchAgent&) {
      winner = w.GetAgentId();
      ++reports;
    };
    a.OnAgentContact(b);
    b.OnAgentContact(a);  // the other side of the same contact
    EXPECT_EQ(winner, row.winner);
    EXPECT_EQ(reports, 1);
    DeathMatchAgent& loser = winner == row.idA ? b : a;
    EXPECT_TRUE(loser.IsDown());
    EXPECT_EQ(loser.GetLevel(), 1);
    EXPECT_EQ(loser.GetExp(), 0);
    StepSeconds(1.1f);
    EXPECT_FALSE(loser.IsDown());
    Destroy(&a.GetGameObject());
    Destroy(&b.GetGameObject());
    Step();
  }
}

TEST_F(AgentTest, PowerChangesReachTheOtherAgents) {
  DeathMatchAgent& a = Agent(0, 1);
  Agent(1, 1);
  int told = 0;
  // A local struct cannot use the test's own local variables, so the count comes in through a
  // pointer.
  struct Counter : DeathMatchController::IListener {
    int* count;
    explicit Counter(int* c) : count(c) {}
    void OnUnitPowerChange(DeathMatchAgent&) override { ++*count; }
  } counter(&told);
  // Registered once both agents are set up, so nothing done by the helper is counted.
  match.RegisterListener(counter);
  for (int i = 0; i < 7; ++i) a.OnCollectOrb();
  EXPECT_EQ(a.GetLevel(), 2);
  EXPECT_EQ(told, 1);  // six orbs change nothing, the seventh makes a level
}

}  // namespace
}  // namespace ow::game
