#pragma once

namespace ow::game {

class AgentMover;
class UnitMagnetController;
class DeathMatchAgentPowerData;
class ActionDMFindEnemy;
class ActionDMFindToy;
class ActionDMWander;

// An agent's experience and level. The level stays within 1..maxLevel; at the maximum
// the agent's magnet is off, and it comes back on when the level drops from there.
class DeathMatchAgentPower {
 public:
  AgentMover* moveableBody = nullptr;
  UnitMagnetController* magnetController = nullptr;
  const DeathMatchAgentPowerData* powerData = nullptr;
  ActionDMFindEnemy* actionDMFindEnemy = nullptr;
  ActionDMFindToy* actionDMFindToy = nullptr;
  ActionDMWander* actionWander = nullptr;

  void OnStart() { OnPowerChange(); }
  // Sets the speed (when the data asks for it) and the search radii from the level.
  void OnPowerChange();
  int GetLevelupExp() const;
  int GetCurrentExp() const { return _currentExp; }
  int GetLevel() const { return _currentLevel; }
  int GetMaxLevel() const;
  void ResetExp() { _currentExp = 0; }
  // Adds |delta| experience; every whole `levelupExp` of it becomes a level.
  void GainExp(int delta);
  void ChangeLevel(int delta);

 private:
  int _currentExp = 0;
  int _currentLevel = 1;
};

}  // namespace ow::game
