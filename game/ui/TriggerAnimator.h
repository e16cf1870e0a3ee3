#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace ow::game {

// A small animation state machine for objects that pop in and out: the trigger
// "Appear" grows the object from nothing to its own scale with a springy overshoot (and
// fades in the canvas group on it, if any); "Disappear" shrinks it back to nothing.
// Any other trigger is ignored. Disabling the machine finishes the running move, so the
// object is never left half-grown.
class TriggerAnimator final : public Component {
 public:
  static constexpr const char* APPEAR = "Appear";
  static constexpr const char* DISAPPEAR = "Disappear";

  float appearDuration = 0.35f;
  float disappearDuration = 0.2f;

  void SetTrigger(std::string_view trigger);
  // The last state a trigger started: "" (none yet), "Appear" or "Disappear".
  const std::string& State() const { return _state; }

  void Awake() override;
  void OnDisable() override;

 private:
  void Play(float scale, float alpha, float duration, Ease ease);

  std::string _state;
  Vector3 _shownScale{1, 1, 1};
};

}  // namespace ow::game
