#pragma once

namespace ow::game {

// What the blocks and the wheel tell the level controller. The controller is built with
// the level and outlives every block and pickaxe of it, so they hold a plain pointer.
class IDigLevelEvents {
 public:
  virtual ~IDigLevelEvents() = default;
  virtual void OnBrickKill() = 0;
  virtual void OnPlayerWeaponBroken() = 0;
};

}  // namespace ow::game
