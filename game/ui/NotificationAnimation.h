#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

// Makes a badge call for attention, in a loop while its object is enabled: a pause of
// a second, a lift of 10 units while it grows to 1.25, three wiggles between -endEulers
// and endEulers, and back down to its size and place.
class NotificationAnimation final : public Component {
 public:
  static constexpr float PAUSE = 1.0f;
  static constexpr float LIFT = 10.0f;
  static constexpr float GROWN_SCALE = 1.25f;
  static constexpr float LIFT_DURATION = 0.75f;
  static constexpr float WIGGLE_DURATION = 0.25f;
  static constexpr int WIGGLES = 3;

  Vector3 endEulers{0, 0, 15};

  void DoAnimate();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Wiggle();
  void Settle();

  float _startY = 0;
  bool _hasStartY = false;
};

}  // namespace ow::game
