#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

// Bobs a board cell's content anchor gently up and down, so the pickaxes and gift boxes
// resting on the board breathe. A held pickaxe leaves the anchor and stops bobbing; the
// cell itself, which drops and merges aim at, never moves. Each cell has its own phase.
class BoardBob final : public Component {
 public:
  static constexpr float HEIGHT = 0.06f;  // world units, up and down from rest
  static constexpr float PERIOD = 2.4f;   // seconds
  static constexpr float TILT = 2.5f;     // degrees of sway about the view axis

  float phase = 0;  // 0..1 of a period

  void Start() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  Vector3 _restPosition;
  Quaternion _restRotation = Quaternion::Identity();
  bool _restKnown = false;
  float _time = 0;
};

}  // namespace ow::game
