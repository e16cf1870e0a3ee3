/*
 * Runs the match rules over a list of agents that must be filled, player first, before Start.
 * Awake links the controllers and the head collision callback; Start spawns the orbs, sets the
 * clock and activates the agents. FixedUpdate then handles orbs, banking, contacts and refills,
 * while Update counts down and refreshes ranks until EndMatch pays the player. Both do nothing
 * once _isOver is set. Points live in the baskets, not the agents, and Ranking reads them from
 * there for the hud, the ranks and the winner.
 */
#include "game/arenascene/ArenaMatch.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/arena/AgentMover.h"
#include "game/arena/DMBotBrain.h"
#include "game/arena/DeathMatchAgent.h"
#include "game/arena/OrbsSpawner.h"
#include "game/core/profile/PlayerData.h"
#include "game/tasks/TaskManager.h"

namespace ow::game {

namespace {
constexpr float ORB_BLAST_FORCE = 4;
constexpr float ORB_BLAST_FACTOR = 2;

float FlatDistance(Vector3 a, Vector3 b) {
  float dx = a.x - b.x;
  float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

void ArenaMatch::Awake() {
  toys.OnAwake();
  toys.brickExploder = &exploder;
  exploder.stats = &stats;
  exploder.disappearDelay = 0.3f;
  exploder.disappearTime = 0.4f;
  exploder.disappearTimeRange = 0.3f;
  // The winner gains experience by the loser's level: beating a level 4 agent passes 4 to GainExp.
  // Kills by bots are not counted here or reported as a task.
  deathMatch.onHeadCollision = [this](DeathMatchAgent& winner, DeathMatchAgent& loser) {
    winner.GainExp(loser.GetLevel());
    if (winner.IsPlayer()) {
      ++_playerKills;
      if (taskManager) taskManager->OnTaskEvent(TaskActionType::KillEnemies, 1);
    }
  };
}

// The agent needs its AgentMover and its id beforehand, as both are read here. The controllers are
// wired before the brain's Awake is called.
DMBotBrain& ArenaMatch::AddBrain(DeathMatchAgent& agent) {
  auto* brain = agent.GetGameObject().AddComponent<DMBotBrain>();
  brain->moveableBody = agent.GetGameObject().GetComponent<AgentMover>();
  brain->findCoin.coinsController = &coins;
  brain->findBasket.basketsController = &baskets;
  brain->findToy.toysController = &toys;
  brain->findEnemy.deathMatchController = &deathMatch;
  brain->Awake();
  agent.brain = brain;
  brain->SetAgentId(agent.GetAgentId());
  return *brain;
}

void ArenaMatch::Start() {
  if (spawner) spawner->Spawn();
  // Read after Spawn, which fills toys through the spawner's toysController; taken earlier, the
  // total would miss the new orbs.
  toys.SetTotalCount(toys.currentCount);
  stats.Reset();
  _timeLeft = matchSeconds;
  difficulty.playerData = playerData;
  for (DeathMatchAgent* agent : agents) {
    agent->OnStart();
    agent->ActivateBrain(difficulty.GetBotsActivationTime());
  }
  _started = true;
  if (taskManager) taskManager->OnTaskEvent(TaskActionType::PlayGames, 1);
  Log::Info("Arena match start: {0} agents, {1} orbs", agents.size(), toys.currentCount);
}

void ArenaMatch::EnableAutopilot() {
  if (_autopilot || agents.empty()) return;
  _autopilot = true;
  DeathMatchAgent& player = *agents[0];
  auto* mover = player.GetGameObject().GetComponent<AgentMover>();
  if (mover) mover->input = nullptr;  // the brain's channel replaces the joystick's
  DMBotBrain& brain = AddBrain(player);
  player.OnStart();
  if (!_isOver) player.ActivateBrain(0);
  (void)brain;
}

void ArenaMatch::FixedUpdate(float dt) {
  if (!_started || _isOver) return;
  _sinceBank += dt;
  for (DeathMatchAgent* agent : agents) {
    if (agent->IsDown()) continue;
    // Picking up comes first, so an orb that lifts the agent to its goal can be banked in the same
    // step.
    PickUpOrbs(*agent);
    Bank(*agent);
  }
  SeparateAgents();
  if (agents[0]->GetLevel() > _bestPlayerLevel) _bestPlayerLevel = agents[0]->GetLevel();
  _sweepTimer += dt;
  if (_sweepTimer >= SWEEP_PERIOD) {
    _sweepTimer = 0;
    // The sweep may itself remove the last orbs, so the count is checked after it.
    toys.CheckSmallIslands(0, ORB_BLAST_FORCE);
    if (toys.currentCount == 0) Refill();
  }
}

void ArenaMatch::Update(float dt) {
  if (!_started || _isOver) return;
  _timeLeft = std::max(0.0f, _timeLeft - dt);
  RefreshRanks();
  if (_timeLeft <= 0) EndMatch();
}

void ArenaMatch::PickUpOrbs(DeathMatchAgent& agent) {
  Vector3 p = agent.GetTransform().Position();
  float radius = agent.magnetController.IsOn() ? agent.magnetController.radius : PICK_UP_RADIUS;
  // The grid lies on the ground: its cells' y is the world's z.
  const std::vector<Transform*>& found = toys.GetOrbsInRadius(Vector3{p.x, p.z, 0}, radius);
  if (found.empty()) return;
  // The search hands back a reference to a list it owns, so a copy is taken before collecting and
  // exploding orbs can change it.
  std::vector<Transform*> orbs = found;
  for (Transform* orb : orbs) {
    if (orb->GetGameObject().Name() == GRAY_ORB_NAME)
      agent.OnCollectGrayOrb();
    else
      agent.OnCollectOrb();
  }
  toys.ExplodeBricksFromPosition(p, orbs, ORB_BLAST_FORCE, ORB_BLAST_FACTOR, radius, 0);
}

void ArenaMatch::Bank(DeathMatchAgent& agent) {
  ArenaBasket* basket = baskets.GetBasket(agent.GetAgentId());
  // The floor of 2 stops a level 1 agent from banking again and again when the goal is 0 or 1.
  if (!basket || !basket->approachPoint || agent.GetLevel() < std::max(basket->goalCount, 2)) return;
  if (FlatDistance(agent.GetTransform().Position(), basket->approachPoint->GetTransform().Position()) > BANK_DISTANCE)
    return;
  // Saved before the level drops: a level 7 agent scores 7, then changes by 1 - 7 = -6 and is back
  // at 1.
  int points = agent.GetLevel();
  basket->points += points;
  _lastBankAgent = agent.GetAgentId();
  _lastBankPoints = points;
  _sinceBank = 0;
  agent.power.ResetExp();
  agent.ChangeLevel(1 - agent.GetLevel());
  Log::Info("Arena bank: agent {0} +{1} points", agent.GetAgentId(), points);
}

void ArenaMatch::SeparateAgents() {
  for (size_t i = 0; i < agents.size(); ++i) {
    for (size_t j = i + 1; j < agents.size(); ++j) {
      DeathMatchAgent& a = *agents[i];
      DeathMatchAgent& b = *agents[j];
      if (a.IsDown() || b.IsDown()) continue;
      Vector3 pa = a.GetTransform().Position();
      Vector3 pb = b.GetTransform().Position();
      Vector3 d{pb.x - pa.x, 0, pb.z - pa.z};
      float distance = d.Magnitude();
      if (distance >= 2 * AGENT_RADIUS) continue;
      a.OnAgentContact(b);
      // OnAgentContact may have knocked one down, so both are checked again. Agents at nearly the
      // same spot give no usable direction, and the division below needs a distance above zero.
      if (a.IsDown() || b.IsDown() || distance <= 1e-4f) continue;
      // Each agent takes half the overlap: at distance 0.7 the overlap is 0.9 - 0.7 = 0.2, so each
      // moves 0.1.
      Vector3 push = d / distance * ((2 * AGENT_RADIUS - distance) / 2);
      a.GetTransform().Translate(-push);
      b.GetTransform().Translate(push);
    }
  }
}

void ArenaMatch::Refill() {
  if (!spawner) return;
  // Runs backwards so removing a child cannot shift those still to visit.
  for (int i = spawner->GetTransform().ChildCount() - 1; i >= 0; --i)
    Destroy(&spawner->GetTransform().GetChild(i)->GetGameObject());
  toys.OnAwake();
  spawner->Spawn();
  toys.SetTotalCount(toys.currentCount);
  for (int i = 0; i < spawner->GetTransform().ChildCount(); ++i) {
    Transform& orb = *spawner->GetTransform().GetChild(i);
    // Destroyed orbs can still be listed as children at this point.
    if (orb.GetGameObject().IsDestroying()) continue;
    Vector3 scale = orb.LocalScale();
    orb.SetLocalScale(Vector3::Zero());
    Tween::Scale(orb, scale, 0.6f).SetEase(Ease::OutBack);
  }
  Log::Info("Arena grid refilled: {0} orbs", toys.currentCount);
}

std::vector<DeathMatchAgent*> ArenaMatch::Ranking() const {
  std::vector<DeathMatchAgent*> ranked = agents;
  std::stable_sort(ranked.begin(), ranked.end(), [this](const DeathMatchAgent* a, const DeathMatchAgent* b) {
    int pa = PointsOf(a->GetAgentId());
    int pb = PointsOf(b->GetAgentId());
    if (pa != pb) return pa > pb;
    if (a->GetLevel() != b->GetLevel()) return a->GetLevel() > b->GetLevel();
    // Ids differ, so no two agents tie and the order stays steady between frames.
    return a->GetAgentId() < b->GetAgentId();
  });
  return ranked;
}

int ArenaMatch::PointsOf(int agentId) const {
  for (const ArenaBasket& basket : baskets.Baskets())
    if (basket.agentId == agentId) return basket.points;
  return 0;
}

void ArenaMatch::RefreshRanks() {
  std::vector<DeathMatchAgent*> ranked = Ranking();
  for (size_t i = 0; i < ranked.size(); ++i) ranked[i]->SetRank(static_cast<int>(i) + 1);
}

int ArenaMatch::PlayerRank() const { return agents.empty() ? 0 : agents[0]->GetAgentRank(); }

void ArenaMatch::EndMatch() {
  _isOver = true;
  RefreshRanks();
  for (DeathMatchAgent* agent : agents) {
    agent->StopBrain();
    if (auto* mover = agent->GetGameObject().GetComponent<AgentMover>()) mover->SetEnabled(false);
  }
  int rank = PlayerRank();
  // Rank 1 reads index 0 and pays 150, rank 6 pays 20, and a rank outside the table pays nothing.
  _reward = rank >= 1 && rank <= AGENT_COUNT ? COINS_BY_RANK[static_cast<size_t>(rank - 1)] : 0;
  Ranking().front()->OnWinMatch();
  if (taskManager) taskManager->OnTaskEvent(TaskActionType::GainPower, _bestPlayerLevel);
  if (playerData) {
    // Saved right away, so the reward does not depend on the player pressing continue.
    playerData->AddCoins(_reward, false);
    playerData->SaveData();
  }
  Log::Info("Arena match over: rank {0}, {1} points, {2} coins", rank, PointsOf(0), _reward);
}

void ArenaMatch::OnContinueClick() {
  if (!_isOver) return;
  if (playerData) playerData->SaveData();
  SceneManager::LoadScene("Main");
}

}  // namespace ow::game
