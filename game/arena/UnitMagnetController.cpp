/*
 * Keeps the magnet's on state and a list of unowned targets without duplicates, emptied whenever
 * the magnet is switched either way.
 */
#include "game/arena/UnitMagnetController.h"

#include <algorithm>

namespace ow::game {

void UnitMagnetController::Kill() {
  _targets.clear();
  _isOn = false;
}

void UnitMagnetController::Activate() {
  _targets.clear();
  _isOn = true;
}

void UnitMagnetController::AddTarget(Transform* target) {
  // While off, targets are dropped, not queued.
  if (_isOn && std::find(_targets.begin(), _targets.end(), target) == _targets.end()) _targets.push_back(target);
}

void UnitMagnetController::ReleaseTarget(const Transform* target) { std::erase(_targets, target); }

}  // namespace ow::game
