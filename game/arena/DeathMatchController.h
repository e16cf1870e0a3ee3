#pragma once

#include <functional>
#include <vector>

namespace ow::game {

class DeathMatchAgent;

// The arena's agents and what happens between them: a power change is told to every
// listener, and a head collision makes the loser lose.
class DeathMatchController {
 public:
  // Its destructor is protected, and virtual because implementers may be deleted as themselves.
  // NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor)
  class IListener {
   public:
    virtual void OnUnitPowerChange(DeathMatchAgent& agent) = 0;

   protected:
    virtual ~IListener() = default;
  };

  // Told of every head collision before the loser loses (the match counts kills and
  // pays the winner by the loser's level).
  std::function<void(DeathMatchAgent& winner, DeathMatchAgent& loser)> onHeadCollision;

  void RegisterAgent(DeathMatchAgent& agent);
  void RegisterListener(IListener& listener);
  void Unregister(const DeathMatchAgent& agent);
  const std::vector<DeathMatchAgent*>& Agents() const { return _agents; }
  DeathMatchAgent* GetAgent(int agentId) const;
  void OnAgentPowerChange(DeathMatchAgent& agent);
  void OnHeadCollision(int winnerId, int loserId);

 private:
  std::vector<DeathMatchAgent*> _agents;
  std::vector<IListener*> _listeners;
};

}  // namespace ow::game
