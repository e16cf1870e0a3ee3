#pragma once

namespace ow {
class GameObject;
}

namespace ow::game {

class ToysController;

// The toy search of the brain's list: the arena's orbs are collected by running over
// them, never chased one by one, so it finds nothing.
class ActionDMFindToy {
 public:
  float minRadius = 2;
  float FOVRadius = 10;
  ToysController* toysController = nullptr;
  bool raycastWalls = true;

  GameObject* FindTarget() const { return nullptr; }
  void SetRadius(float r) { FOVRadius = r; }
  void SetAgentId(int id) { _agentId = id; }

 private:
  int _agentId = -1;
};

}  // namespace ow::game
