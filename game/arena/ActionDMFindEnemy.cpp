/*
 * Compares squared distances to find the closest agent of lower level, and keeps the result in
 * _target for later Target() calls.
 */
#include "game/arena/ActionDMFindEnemy.h"

#include "engine/core/Transform.h"
#include "game/arena/DeathMatchAgent.h"
#include "game/arena/DeathMatchController.h"

namespace ow::game {

DeathMatchAgent* ActionDMFindEnemy::FindTarget(int myId, int myPower) const {
  _target = nullptr;
  if (!deathMatchController) return nullptr;
  const DeathMatchAgent* me = deathMatchController->GetAgent(myId);
  if (!me) return nullptr;
  Vector3 from = me->GetTransform().Position();
  float best = _fovRadiusSqr;
  for (DeathMatchAgent* agent : deathMatchController->Agents()) {
    if (agent->GetAgentId() == myId || agent->GetLevel() >= myPower) continue;
    float d = (agent->GetTransform().Position() - from).SqrMagnitude();
    // SetRadius(10) gives a limit of 100, so an agent exactly 10 away counts; at equal distances
    // the later one wins.
    if (d <= best) {
      best = d;
      _target = agent;
    }
  }
  return _target;
}

}  // namespace ow::game
