#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

// Rocks the local rotation on a sine: amplitude × sin(phase × 2π) degrees per axis,
// `speed` cycles a second. The phase starts as in SinColorAnimation and is kept across
// disable and enable.
class SinRotationAnimation final : public Component {
 public:
  Vector3 amplitude{};
  float speed = 1;
  bool randomizeStartTime = true;

  void Start() override;
  void Update(float dt) override;

 private:
  static constexpr float TWO_PI = 6.2831855f;
  float _currentTime = 0;
};

}  // namespace ow::game
