#include "game/arena/AgentMover.h"

#include "engine/core/Transform.h"
#include "game/digging/InputControls.h"

namespace ow::game {

Vector3 AgentMover::WantedStep(float dt) const {
  if (!input) return {};
  Vector3 direction{input->inputX, 0, input->inputY};
  if (direction.SqrMagnitude() > 1) direction = direction.Normalized();
  return direction * (speed * dt);
}

void AgentMover::FixedUpdate(float dt) { GetTransform().Translate(WantedStep(dt)); }

}  // namespace ow::game
