#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

class IDigLevelEvents;
class PickaxeIngame;
class PickaxesDB;
class SimpleRotationAnimation;

// The player's wheel: eight pickaxe slots around it, spinning faster the fewer pickaxes
// are left.
class DiggerWheel final : public Component {
 public:
  static constexpr float GROW_TIME = 0.25f;

  std::vector<PickaxeIngame*> slots;
  SimpleRotationAnimation* rotator = nullptr;  // disabled until the level starts
  const PickaxesDB* db = nullptr;              // handed over by its builder
  Vector3 startPosition;
  // Degrees per second: x with every slot armed, y the limit as the armed share falls.
  Vector2 rotationSpeed{250, 360};
  // Told of each critical hit one of its pickaxes lands; unset: nothing.
  std::function<void()> onCriticalHit;

  // Arms the wheel for a level; `critChance` is the crit skill's percent chance.
  void OnGameStart(IDigLevelEvents* owner, int critChance);
  int GetAliveWeaponsCount() const { return _aliveWeaponsCount; }
  void OnWeaponIsDead();
  // The level has ended: the wheel stops turning and its pickaxes hit nothing more until
  // a revive.
  void StopDigging();
  bool IsDigging() const { return _digging; }
  // Restores every pickaxe that has a model and sets the wheel turning and digging again.
  void Revive();
  void UpdateWeaponsCount();
  // The spin speed in degrees per second (clockwise positive) for `alive` of `total`.
  static float SpinSpeed(Vector2 rotationSpeed, int alive, int total);

 private:
  int _aliveWeaponsCount = 0;
  bool _digging = false;
  IDigLevelEvents* _gameController = nullptr;
};

}  // namespace ow::game
