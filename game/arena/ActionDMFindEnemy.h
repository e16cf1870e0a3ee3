#pragma once

namespace ow::game {

class DeathMatchAgent;
class DeathMatchController;

// The nearest weaker agent within the sight radius.
class ActionDMFindEnemy {
 public:
  float FOVRadius = 10;
  DeathMatchController* deathMatchController = nullptr;

  DeathMatchAgent* FindTarget(int myId, int myPower) const;
  void SetRadius(float r) {
    FOVRadius = r;
    _fovRadiusSqr = r * r;
  }
  DeathMatchAgent* Target() const { return _target; }

 private:
  float _fovRadiusSqr = 100;
  mutable DeathMatchAgent* _target = nullptr;
};

}  // namespace ow::game
