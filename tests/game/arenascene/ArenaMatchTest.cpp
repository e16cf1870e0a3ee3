/*
 * Plays short matches through ArenaMatch and checks banking, ranking, rewards and head collisions.
 * SetUp builds the match, its agents and their baskets, then runs one frame; the tests change
 * levels and positions by hand and step the engine so that the match reacts. Agent 0 is the
 * player, whose reward goes to the profile. Agents and match share one DeathMatchController,
 * through which collisions become experience.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/tween/TweenSystem.h"
#include "game/arena/AgentMover.h"
#include "game/arena/DeathMatchAgent.h"
#include "game/arenascene/ArenaMatch.h"
#include "game/context/DataAssets.h"
#include "game/core/profile/PlayerData.h"
#include "tests/support/EngineTest.h"

namespace ow::game {
namespace {

// A match of three agents without brains or orbs, each with a basket of goal 5 four
// units east of its start.
class ArenaMatchTest : public test::EngineTest {
 protected:
  void InstallSystems(Engine& engine) override {
    engine.AddSystem<PreferencesStore>(DataDir());
    engine.AddSystem<Physics3DSystem>();
    engine.AddSystem<TweenSystem>();
  }
  void SetUp() override {
    EngineTest::SetUp();
    OpenEmptyScene();
    profile = &DataAssets::Get<PlayerData>();
    profile->LoadLocalData();
    match = GameObject::Create("match")->AddComponent<ArenaMatch>();
    match->playerData = profile;
    match->matchSeconds = 10;
    for (int id = 0; id < 3; ++id) {
      GameObject* go = GameObject::Create("agent" + std::to_string(id));
      go->GetTransform().SetPosition({0, 0, 5.0f * static_cast<float>(id)});
      go->AddComponent<AgentMover>();
      auto* agent = go->AddComponent<DeathMatchAgent>();
      // Agents report to the match's own controller; with another one the match would not hear of
      // their collisions.
      agent->deathMatchController = &match->deathMatch;
      agent->SetAgentId(id);
      // Added in id order, because Agent(id) uses the id as an index.
      match->agents.push_back(agent);
      GameObject* basket = GameObject::Create("basket" + std::to_string(id));
      basket->GetTransform().SetPosition({4, 0, 5.0f * static_cast<float>(id)});
      match->baskets.AddBasket({id, 5, basket, 0});
    }
    Step();
  }
  DeathMatchAgent& Agent(int id) { return *match->agents[static_cast<size_t>(id)]; }
  // Leaves the agent 0.8 short of the basket's centre, which is close enough to bank.
  void MoveToBasket(int id) { Agent(id).GetTransform().SetPosition({3.2f, 0, 5.0f * static_cast<float>(id)}); }

  PlayerData* profile = nullptr;
  ArenaMatch* match = nullptr;
};

TEST_F(ArenaMatchTest, AnAgentBanksItsLevelFromTheGoalOnAtItsOwnBasket) {
  struct Row {
    int level;
    bool atBasket;
    int points, levelAfter;
  };
  const std::vector<Row> table = {{4, true, 0, 4}, {6, false, 0, 6}, {6, true, 6, 1}};
  for (const Row& row : table) {
    DeathMatchAgent& player = Agent(0);
    player.GetTransform().SetPosition({0, 0, 0});
    // The player carries over from row to row, so the level is set by difference and the points
    // are compared with those before the row.
    player.ChangeLevel(row.level - player.GetLevel());
    int before = match->PointsOf(0);
    if (row.atBasket) MoveToBasket(0);
    Step(2);
    EXPECT_EQ(match->PointsOf(0) - before, row.points) << row.level;
    EXPECT_EQ(player.GetLevel(), row.levelAfter) << row.level;
  }
}

TEST_F(ArenaMatchTest, RanksGoByPointsThenLevelThenIdAndPayByRank) {
  Agent(1).ChangeLevel(7);  // level 8: banks 8
  MoveToBasket(1);
  Agent(2).ChangeLevel(7);
  MoveToBasket(2);
  Step(2);
  // Agent 0 now has the highest level but no points and still comes last. Agents 1 and 2 hold 8
  // points each and fell back to level 1 on banking.
  Agent(0).ChangeLevel(3);  // level 4, no points
  Agent(2).ChangeLevel(1);  // tie on points with 1, ahead on level
  std::vector<int> ids;
  for (DeathMatchAgent* a : match->Ranking()) ids.push_back(a->GetAgentId());
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 0}));
  int coins = profile->Coins;
  // Longer than matchSeconds, so the match ends on its own. Nobody banks again meanwhile, as all
  // levels are below the goal of 5.
  StepSeconds(10.1f);
  ASSERT_TRUE(match->IsOver());
  EXPECT_EQ(match->PlayerRank(), 3);
  // Ranks count from 1 and the table from 0, so rank 3 reads entry 2.
  EXPECT_EQ(match->PlayerReward(), ArenaMatch::COINS_BY_RANK[2]);
  EXPECT_EQ(profile->Coins, coins + ArenaMatch::COINS_BY_RANK[2]);
  EXPECT_TRUE(Agent(2).HasWon());
  EXPECT_EQ(match->TimeLeft(), 0);
}

TEST_F(ArenaMatchTest, TheWinnerOfAHeadCollisionTakesTheLosersLevelAsExperience) {
  Agent(1).ChangeLevel(4);  // level 5
  Agent(0).ChangeLevel(1);  // level 2
  // Half a unit from agent 1, which stands at z = 5.
  Agent(0).GetTransform().SetPosition({0, 0, 5.5f});
  Step(2);
  EXPECT_TRUE(Agent(0).IsDown());
  EXPECT_EQ(Agent(0).GetLevel(), 1);
  // The winner gets the level the loser had before being reset: 2, not 1. That is too little for a
  // new level, so it still shows as experience.
  EXPECT_EQ(Agent(1).GetExp(), 2);
  EXPECT_EQ(match->PlayerKills(), 0);
}

}  // namespace
}  // namespace ow::game
