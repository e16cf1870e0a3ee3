#pragma once

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class BasketsController;
class DeathMatchAgent;

// The own basket's approach point, once the agent's level reaches the basket's goal
// and no wall is in the way; half the time only, unless the goal is 0.
class ActionDMFindBasket {
 public:
  float FOVRadius = 10;
  BasketsController* basketsController = nullptr;
  bool raycastWalls = true;

  GameObject* FindTarget();
  void SetRadius(float r) { FOVRadius = r; }
  void SetAgent(DeathMatchAgent* owner) { _owner = owner; }

 private:
  DeathMatchAgent* _owner = nullptr;
};

}  // namespace ow::game
