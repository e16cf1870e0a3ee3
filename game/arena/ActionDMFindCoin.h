#pragma once

#include "engine/core/Object.h"

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

class CoinsController;

// The nearest idle coin closer than the sight radius, not behind a wall.
class ActionDMFindCoin {
 public:
  float FOVRadius = 10;
  CoinsController* coinsController = nullptr;
  bool raycastWalls = true;
  Transform* self = nullptr;

  GameObject* FindTarget();
  void SetRadius(float r) { FOVRadius = r; }
};

}  // namespace ow::game
