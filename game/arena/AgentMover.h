#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

class InputControls;

// Moves an arena agent on the ground plane: the input channel's x steers along world x,
// its y along world z. Ray casts against the "Wall" layer stop each axis of a step short
// of a wall, so the agent slides along it.
class AgentMover : public Component {
 public:
  float speed = 4.5f;
  float radius = 0.45f;  // kept from the "Wall" layer's colliders
  InputControls* input = nullptr;

  // The step the input asks for this physics step, in world units.
  Vector3 WantedStep(float dt) const;
  // `step` less each axis that would take the agent into a wall.
  Vector3 Blocked(Vector3 step) const;
  void FixedUpdate(float dt) override;
};

}  // namespace ow::game
