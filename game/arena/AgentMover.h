#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

class InputControls;

// Moves an arena agent on the ground plane: the input channel's x steers along world x,
// its y along world z. The scene's physics keeps it out of walls and other agents.
class AgentMover : public Component {
 public:
  float speed = 4.5f;
  InputControls* input = nullptr;

  // The step the input asks for this physics step, in world units.
  Vector3 WantedStep(float dt) const;
  void FixedUpdate(float dt) override;
};

}  // namespace ow::game
