#pragma once

#include <vector>

namespace ow {
class Transform;
}

namespace ow::game {

// Pulls collectables toward an agent: while on, the agent picks orbs and coins up from
// `radius` instead of its bare pick-up radius. Targets are the coins it is pulling.
class UnitMagnetController {
 public:
  float radius = 1.2f;

  // Releases every target and switches the magnet off.
  void Kill();
  // Forgets the targets and switches the magnet on.
  void Activate();
  bool IsOn() const { return _isOn; }
  void AddTarget(Transform* target);
  void ReleaseTarget(const Transform* target);
  const std::vector<Transform*>& Targets() const { return _targets; }

 private:
  bool _isOn = true;
  std::vector<Transform*> _targets;
};

}  // namespace ow::game
