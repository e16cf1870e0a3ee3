#pragma once

#include "engine/core/Math.h"

namespace ow {
class GameObject;
class Transform;
}  // namespace ow

namespace ow::game {

// A point `minRadius`..`maxRadius` away on the ground ("Water" below it) that is not
// behind a wall ("Wall"); the bot's own position when none is found.
class ActionDMWander {
 public:
  float minRadius = 6;
  float maxRadius = 8;
  int maxAttempts = 100;
  Transform* self = nullptr;

  // Makes the wander point, an empty object named after the bot's with "_wander".
  void Create(Transform& bot);
  GameObject* FindTarget();
  void SetRadius(float r) { maxRadius = r; }
  GameObject* WanderTarget() const { return _wanderTarget; }

 private:
  GameObject* _wanderTarget = nullptr;
};

}  // namespace ow::game
