/*
 * Keeps the lists of agents and listeners and carries events between them. The pointers are not
 * owned, so an agent must unregister before it is destroyed. A collision arrives as two ids, is
 * matched to the agents and ends in the loser's OnLose.
 */
#include "game/arena/DeathMatchController.h"

#include <algorithm>

#include "game/arena/DeathMatchAgent.h"

namespace ow::game {

void DeathMatchController::RegisterAgent(DeathMatchAgent& agent) {
  if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end()) _agents.push_back(&agent);
}

void DeathMatchController::RegisterListener(IListener& listener) {
  if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void DeathMatchController::Unregister(const DeathMatchAgent& agent) {
  std::erase(_agents, &agent);
  // The cast yields the address of the agent's IListener base, which can differ from the agent's
  // own under multiple inheritance.
  std::erase_if(_listeners, [&](IListener* l) { return static_cast<const IListener*>(&agent) == l; });
}

DeathMatchAgent* DeathMatchController::GetAgent(int agentId) const {
  for (DeathMatchAgent* agent : _agents)
    if (agent->GetAgentId() == agentId) return agent;
  return nullptr;
}

void DeathMatchController::OnAgentPowerChange(DeathMatchAgent& agent) {
  // Loops over a copy, so a listener that registers or unregisters during the call can't
  // invalidate the iteration.
  std::vector<IListener*> listeners = _listeners;
  for (IListener* listener : listeners) listener->OnUnitPowerChange(agent);
}

void DeathMatchController::OnHeadCollision(int winnerId, int loserId) {
  DeathMatchAgent* winner = GetAgent(winnerId);
  DeathMatchAgent* loser = GetAgent(loserId);
  // Both sides of one contact report it; the loser already down ends the second report.
  if (!winner || !loser || loser->IsDown()) return;
  if (onHeadCollision) onHeadCollision(*winner, *loser);
  loser->OnLose();
}

}  // namespace ow::game
