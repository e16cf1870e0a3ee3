#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/arena/CoinsController.h"
#include "game/arena/DeathMatchAgentPower.h"
#include "game/arena/DeathMatchController.h"
#include "game/arena/PowerupsController.h"
#include "game/arena/UnitMagnetController.h"

namespace ow::game {

class DMBotBrain;
class ToysController;
class TaskManager;

// Every arena character, the player's (id 0) and the bots': its power, its brain, what
// it collects and the head collisions it wins or loses. A lost agent is down for
// `downTime` seconds (its effect), then back at level 1.
class DeathMatchAgent : public Component,
                        public CoinsController::ICoinCollector,
                        public DeathMatchController::IListener {
 public:
  CoinsController* coinsController = nullptr;
  ToysController* toysController = nullptr;
  DeathMatchController* deathMatchController = nullptr;
  DeathMatchAgentPower power;
  Component* characterController = nullptr;  // the collider switched off while down
  DMBotBrain* brain = nullptr;
  PowerupsController powerupsController;
  UnitMagnetController magnetController;
  TaskManager* taskManager = nullptr;
  float downTime = 1;

  void Start() override { OnStart(); }
  void OnDestroy() override;

  void OnStart();
  void OnGameStart(Color materialColor) { _uiColor = materialColor; }
  void ActivateBrain(float delay);
  DMBotBrain* GetBrain() const { return brain; }
  void StopBrain();
  bool IsPlayer() const { return _agentId == 0; }
  int GetAgentId() const { return _agentId; }
  void SetAgentId(int value);
  const std::string& GetAgentName() const { return _name; }
  void SetAgentName(std::string value) { _name = std::move(value); }
  int GetAgentRank() const { return _rank; }
  void SetRank(int rank) { _rank = rank; }
  Color GetUIColor() const { return _uiColor; }
  int GetLevel() const { return power.GetLevel(); }
  int GetExp() const { return power.GetCurrentExp(); }
  int GetLevelupExp() const { return power.GetLevelupExp(); }
  bool IsMaxLevel() const { return power.GetLevel() >= power.GetMaxLevel(); }
  void GainExp(int exp);
  void ChangeLevel(int delta);
  void OnPowerChanged();
  void OnWinMatch() { _hasWon = true; }
  bool HasWon() const { return _hasWon; }
  void OnLose();
  void Reactivate();
  bool IsDown() const { return _isDown; }
  void OnPowerupById(int id, bool useVibro);
  void OnPowerup(int powerupType, float powerupValue) { powerupsController.OnPowerup(powerupType, powerupValue); }
  void ShowPowerupEffect(int powerType) { powerupsController.ShowPowerupEffect(powerType); }
  void OnCollectOrb();
  void OnCollectGrayOrb();
  void OnCoinCollected(GameObject& coin, GameObject& collector) override;
  void ReleaseMagnetedTarget(const Transform* t) { magnetController.ReleaseTarget(t); }
  void OnUnitPowerChange(DeathMatchAgent& agent) override;
  // The mover touched `other`: the higher level wins, on a tie the lower id.
  void OnAgentContact(DeathMatchAgent& other);
  static int Winner(const DeathMatchAgent& a, const DeathMatchAgent& b);

 private:
  void PlayMergeSound() const;

  int _agentId = -1;
  int _rank = 0;
  std::string _name;
  Color _uiColor = Color::White();
  bool _isDown = false;
  bool _hasWon = false;
};

}  // namespace ow::game
