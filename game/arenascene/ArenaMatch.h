#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/arena/BasketsController.h"
#include "game/arena/BotsDifficulty.h"
#include "game/arena/CoinsController.h"
#include "game/arena/DeathMatchAgentPowerData.h"
#include "game/arena/DeathMatchController.h"
#include "game/arena/ToysController.h"
#include "game/digging/BrickExploder.h"
#include "game/digging/DeathMatchGameStatistics.h"
#include "game/digging/InputControls.h"

namespace ow::game {

class DeathMatchAgent;
class DMBotBrain;
class OrbsSpawner;
class PlayerData;
class TaskManager;

// One arena match: agents run over orbs (found through the grid's radius search) and
// grow; at its basket's goal an agent banks its level as points and drops back to 1;
// head collisions knock the weaker agent down; sweeps clear hanging orbs and a new grid
// rises when the old one is nearly gone. After `matchSeconds` the agents stop, the
// ranks are fixed by points (then level, then id) and the player is paid by rank.
class ArenaMatch : public Component {
 public:
  static constexpr int AGENT_COUNT = 6;
  static constexpr std::array<int, AGENT_COUNT> COINS_BY_RANK{150, 100, 70, 50, 30, 20};
  static constexpr float AGENT_RADIUS = 0.45f;
  static constexpr float PICK_UP_RADIUS = 0.5f;  // without the magnet
  static constexpr float BANK_DISTANCE = 1.3f;
  static constexpr float SWEEP_PERIOD = 0.5f;
  static constexpr const char* GRAY_ORB_NAME = "GrayOrb";

  float matchSeconds = 90;
  int basketGoal = 5;
  PlayerData* playerData = nullptr;
  TaskManager* taskManager = nullptr;
  OrbsSpawner* spawner = nullptr;
  // Every agent, the player's first (id 0).
  std::vector<DeathMatchAgent*> agents;

  DeathMatchController deathMatch;
  CoinsController coins;
  BasketsController baskets;
  ToysController toys;
  BrickExploder exploder;
  DeathMatchGameStatistics stats;
  DeathMatchAgentPowerData powerData;
  BotsDifficulty difficulty;
  InputControls playerInput;

  void Awake() override;
  void Start() override;
  void FixedUpdate(float dt) override;
  void Update(float dt) override;

  float TimeLeft() const { return _timeLeft; }
  bool IsOver() const { return _isOver; }
  // Agents by rank, first to last.
  std::vector<DeathMatchAgent*> Ranking() const;
  int PointsOf(int agentId) const;
  int PlayerRank() const;
  int PlayerReward() const { return _reward; }
  int OrbsLeft() const { return toys.currentCount; }
  int BestPlayerLevel() const { return _bestPlayerLevel; }
  int PlayerKills() const { return _playerKills; }
  // The last bank: who and how many points, and the match time it happened at.
  int LastBankAgent() const { return _lastBankAgent; }
  int LastBankPoints() const { return _lastBankPoints; }
  float LastBankAge() const { return _sinceBank; }
  // The player's agent goes on a bot brain that writes the player's own input channel.
  void EnableAutopilot();
  // Gives `agent` a bot brain wired to this match's coins and baskets.
  DMBotBrain& AddBrain(DeathMatchAgent& agent);
  void OnContinueClick();

 private:
  void PickUpOrbs(DeathMatchAgent& agent);
  void Bank(DeathMatchAgent& agent);
  void SeparateAgents();
  void Refill();
  void EndMatch();
  void RefreshRanks();

  float _timeLeft = 0;
  float _sweepTimer = 0;
  bool _started = false;
  bool _isOver = false;
  int _reward = 0;
  int _bestPlayerLevel = 1;
  int _playerKills = 0;
  int _lastBankAgent = -1;
  int _lastBankPoints = 0;
  float _sinceBank = 1e9f;
  bool _autopilot = false;
};

}  // namespace ow::game
