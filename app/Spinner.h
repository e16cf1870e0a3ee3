#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::app {

// Turns its object steadily about its own axes.
class Spinner : public Component {
 public:
  Vector3 degreesPerSecond{0, 90, 0};
  void Update(float dt) override;
};

}  // namespace ow::app
