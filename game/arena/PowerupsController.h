#pragma once

namespace ow::game {

// What power-ups an agent has picked up. The arena lays none out yet; the agent
// forwards its calls here so that power-ups can come without changing it.
class PowerupsController {
 public:
  void OnPowerupById(int id, bool useVibro);
  void OnPowerup(int powerupType, float powerupValue);
  void ShowPowerupEffect(int powerType) { _shownEffect = powerType; }
  void OnUnitDied() { _activePowerup = -1; }
  int ActivePowerup() const { return _activePowerup; }

 private:
  int _activePowerup = -1;
  float _value = 0;
  int _shownEffect = -1;
};

}  // namespace ow::game
