/*
 * Turns the input axes into a step each physics tick, then drops the axes that a wall blocks
 * before translating the agent.
 */
#include "game/arena/AgentMover.h"

#include "engine/core/Transform.h"
#include "game/arena/ArenaRays.h"
#include "game/digging/InputControls.h"

namespace ow::game {

Vector3 AgentMover::WantedStep(float dt) const {
  if (!input) return {};
  Vector3 direction{input->inputX, 0, input->inputY};
  // Only longer input is cut to length 1: (1, 1) becomes about (0.71, 0.71), while (0.5, 0) keeps
  // half speed.
  if (direction.SqrMagnitude() > 1) direction = direction.Normalized();
  return direction * (speed * dt);
}

Vector3 AgentMover::Blocked(Vector3 step) const {
  std::uint32_t walls = ArenaRays::MaskOf(ArenaRays::WALL_LAYER);
  Vector3 from = GetTransform().Position() + Vector3{0, 0.5f, 0};
  float sx = step.x < 0 ? -1.0f : 1.0f;
  float sz = step.z < 0 ? -1.0f : 1.0f;
  // The ray covers the step plus the radius on the side of travel: 0.09 + 0.45 looks 0.54 ahead.
  if (step.x != 0 && ArenaRays::Blocked(from, from + Vector3{step.x + sx * radius, 0, 0}, walls)) step.x = 0;
  if (step.z != 0 && ArenaRays::Blocked(from, from + Vector3{0, 0, step.z + sz * radius}, walls)) step.z = 0;
  return step;
}

void AgentMover::FixedUpdate(float dt) {
  Vector3 step = WantedStep(dt);
  if (step.x != 0 || step.z != 0) GetTransform().Translate(Blocked(step));
}

}  // namespace ow::game
